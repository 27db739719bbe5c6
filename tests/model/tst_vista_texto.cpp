// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vista_Texto.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

namespace {

// A record holding the view copies as plain bytes and packs without gaps.
static_assert(std::is_trivially_copyable_v<Vista_Texto>);
static_assert(sizeof(Vista_Texto) == 12 && alignof(Vista_Texto) == 1);

// Views the text it was given, of any length, and reads as a std::string_view would.
TEST(Vista_Texto, ReadsAsTheTextItViews)
{
    const std::string largo(70000, 'N');
    for (const std::string& texto : {std::string(), std::string("U.E. LA CA#ADA"), largo}) {
        const Vista_Texto vista = texto;
        EXPECT_EQ(vista.data(), texto.data()); // viewed, not copied
        EXPECT_EQ(std::string(vista), texto);
        EXPECT_EQ(vista.size(), texto.size());
        EXPECT_EQ(vista.empty(), texto.empty());
        EXPECT_TRUE(vista == texto);
        EXPECT_EQ(vista.compare(texto), 0);
        EXPECT_EQ("(" + vista + ")", "(" + texto + ")");
        std::ostringstream salida;
        salida << vista;
        EXPECT_EQ(salida.str(), texto);
    }
    EXPECT_TRUE(Vista_Texto() == "");
    const std::string texto = "EDO. APURE";
    const Vista_Texto vista = texto;
    EXPECT_EQ(vista.substr(5), "APURE");
    EXPECT_EQ(vista.find("APURE"), 5u);
    EXPECT_TRUE(vista.starts_with("EDO."));
    EXPECT_EQ(vista.front(), 'E');
    EXPECT_EQ(vista.back(), 'E');
    // Compared by the text, not by where it stands.
    const std::string copia = texto;
    EXPECT_TRUE(vista == Vista_Texto(copia));
    EXPECT_LT(vista, Vista_Texto("EDO. ARAGUA"));
    EXPECT_FALSE(vista == Vista_Texto("EDO. APUR"));
}

} // namespace
