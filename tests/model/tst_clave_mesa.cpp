// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clave_Mesa.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

namespace {

// A record holding the key copies as plain bytes.
static_assert(std::is_trivially_copyable_v<Clave_Mesa>);
static_assert(sizeof(Clave_Mesa) == 13);

// Held in place up to 12 characters, a longer text refused; a view of any length; read back as
// the text it was given, and as a string would read.
TEST(Clave_Mesa, ReadsAsTheTextItHolds)
{
    const std::string larga = "0000000000000000000701";
    for (const std::string& texto :
         {std::string(), std::string("00003101"), std::string("000000000000701"), larga}) {
        const Clave_Mesa clave =
            texto.size() <= Clave_Mesa::Capacidad ? Clave_Mesa(texto) : Clave_Mesa::Vista(texto);
        EXPECT_EQ(std::string(clave), texto);
        EXPECT_EQ(clave.size(), texto.size());
        EXPECT_EQ(clave.empty(), texto.empty());
        EXPECT_TRUE(clave == texto);
        EXPECT_EQ(clave.compare(texto), 0);
        EXPECT_EQ("(" + clave + ")", "(" + texto + ")");
        std::ostringstream salida;
        salida << clave;
        EXPECT_EQ(salida.str(), texto);
        if (texto.size() >= 8) {
            EXPECT_EQ(clave.substr(texto.size() - 2), texto.substr(texto.size() - 2));
        }
    }
    EXPECT_EQ(Clave_Mesa::Vista(larga).data(), larga.data()); // viewed, not copied

    Clave_Mesa clave("09905714");
    EXPECT_THROW(clave = larga, std::length_error);
    EXPECT_EQ(clave, "09905714"); // unchanged by the refused text
    EXPECT_LT(clave.compare("09905715"), 0);
    EXPECT_FALSE(clave == Clave_Mesa("0990571"));
}

} // namespace
