// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lectura_Rango.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each case gives the two typed ends, the kind of number and the decimal and thousands marks to
// read them with; then the range or the error expected.
TEST(Lectura_Rango_Test, ReadsBothEndsOrSaysWhyNot)
{
    struct Caso
    {
        std::string desde;
        std::string hasta;
        Clase_Rango clase;
        std::string decimal;
        std::string miles;
        Rango_Filtro rango;
        std::string error;
    };
    // Percentages are read into hundredths, so "80,5" is 8050, while whole numbers keep their
    // value.
    const auto P = Clase_Rango::Porcentaje;
    const auto E = Clase_Rango::Entero;
    // An empty end leaves that bound unset. The ends are compared after rounding: "33,335" becomes
    // 3334 and "33,334" becomes 3333, so the first is the greater. In whole numbers the thousands
    // mark is dropped, making "1.000" 1000, but a decimal part is refused.
    const std::vector<Caso> casos = {
        {"", "", P, ",", ".", {}, ""},
        {" 80 ", "", P, ",", ".", {8000, {}}, ""},
        {"", "50", P, ",", ".", {{}, 5000}, ""},
        {"0", "100", P, ",", ".", {0, 10000}, ""},
        {"80,5", "80,55", P, ",", ".", {8050, 8055}, ""},
        {"80.5", "", P, ",", ".", {8050, {}}, ""}, // either mark for a percentage
        {"33,335", "33,334", P, ",", ".", {3334, 3333}, "«desde» es mayor que «hasta»"},
        {"33,335", "", P, ",", ".", {3334, {}}, ""}, // rounded half away from zero
        {",5", "5,", P, ",", ".", {50, 500}, ""},
        {"60", "40", P, ",", ".", {}, "«desde» es mayor que «hasta»"},
        {"101", "", P, ",", ".", {}, "fuera de 0 a 100 %"},
        {"", "100,01", P, ",", ".", {}, "fuera de 0 a 100 %"},
        {"-5", "", P, ",", ".", {}, "no es un número"},
        {"abc", "", P, ",", ".", {}, "no es un número"},
        {"", "5%", P, ",", ".", {}, "no es un número"},
        {"1,2,3", "", P, ",", ".", {}, "no es un número"},
        {",", "", P, ",", ".", {}, "no es un número"},
        {"1e2", "", P, ",", ".", {}, "no es un número"},
        {"1.000", "2.500", E, ",", ".", {1000, 2500}, ""},
        {"1,000", "", E, ".", ",", {1000, {}}, ""},
        {"2", "2", E, ",", ".", {2, 2}, ""},
        {"3", "2", E, ",", ".", {}, "«desde» es mayor que «hasta»"},
        {"2,5", "", E, ",", ".", {}, "no es un número entero"},
        {".5", "", E, ",", ".", {}, "no es un número entero"},
        {"99999999999999999999", "", E, ",", ".", {}, "no es un número entero"},
        {"1\xC2\xA0"
         "000",
         "",
         E,
         ",",
         "\xC2\xA0",
         {1000, {}},
         ""}, // a multi-byte separator
    };
    for (const Caso& caso : casos) {
        const Lectura_Rango lectura =
            Leer_Rango(caso.desde, caso.hasta, caso.clase, caso.decimal, caso.miles);
        const std::string nombre = "«" + caso.desde + "» to «" + caso.hasta + "»";
        EXPECT_EQ(lectura.Error, caso.error) << nombre;
        // The expected range counts only when there is no error. After an error the range must be
        // inactive, even if one end was readable, so no half-read bound can filter the list.
        if (caso.error.empty()) {
            EXPECT_EQ(lectura.Rango, caso.rango) << nombre;
        } else {
            EXPECT_FALSE(lectura.Rango.Activo()) << nombre;
        }
    }
}
