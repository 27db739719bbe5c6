// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reglas.h"

#include <gtest/gtest.h>

#include <tuple>

#include <limits>
#include <optional>
#include <string>

namespace {

// Reduces a comparison to -1, 0 or 1, so that tests depend on the sign of a result and not its
// size: 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
int Signo(int v)
{
    return (v > 0) - (v < 0);
}

// The total is derived from the two counts, but the percentages are stored as given and need not
// agree with them. That lets a test set up near ties in the percentages independently of the
// votes.
TRegistro_Mesas Mesa(std::string clave, int32_t no, int32_t si, double porc_no, double porc_si)
{
    TRegistro_Mesas m;
    m.Clave = std::move(clave);
    m.Votos_No = no;
    m.Votos_Si = si;
    m.Votos_Total = no + si;
    m.Porc_No = porc_no;
    m.Porc_Si = porc_si;
    return m;
}

TEST(Comparar_Textos, OrdinalUnsignedBytesPrefixFirst)
{
    struct Caso
    {
        std::string x, y;
        int signo;
    } casos[] = {
        {"", "", 0},
        {"00010001", "00010001", 0},
        {"00010001", "00010002", -1},
        {"0001", "00010001", -1},
        {"00020001", "0001", 1},
        {"A", "a", -1},
        {"\xE9", "z", 1}, // a byte above 127 sorts after ASCII, as unsigned
    };
    // Each pair is also compared the other way round, where the sign must flip; a sort needs that
    // symmetry to give a consistent order.
    for (const Caso& c : casos) {
        EXPECT_EQ(Signo(Comparar_Textos(c.x, c.y)), c.signo) << c.x << " / " << c.y;
        EXPECT_EQ(Signo(Comparar_Textos(c.y, c.x)), -c.signo) << c.y << " / " << c.x;
    }
}

TEST(Comparar_Porcentajes, EqualWithinARelativeOrAbsoluteTolerance)
{
    // At 50 the relative tolerance is 50 * 1e-12 = 5e-11, so a gap of 4e-11 is a tie and one of
    // 1e-10 is not. Near zero a relative tolerance shrinks to nothing, and the absolute one has to
    // decide.
    struct Caso
    {
        double x, y;
        int signo;
    } casos[] = {
        {50.0, 50.0, 0},          {50.0, 50.0 + 4e-11, 0}, // within 1e-12 relative of 50
        {50.0, 50.0 + 1e-10, -1},                          // beyond it
        {0.0, 5e-13, 0},                                   // absolute tolerance near 0
        {0.0, 2e-12, -1},         {100.0, 99.99, 1},       {-1.0, 1.0, -1},
    };
    for (const Caso& c : casos) {
        // Compared without Signo: this function must return exactly -1, 0 or 1.
        EXPECT_EQ(Comparar_Porcentajes(c.x, c.y), c.signo) << c.x << " / " << c.y;
        EXPECT_EQ(Comparar_Porcentajes(c.y, c.x), -c.signo) << c.y << " / " << c.x;
    }
}

TEST(Comparar_Mesas, EveryKeyBothOrders)
{
    // a is ahead of b by every key except the percentages, where they tie within tolerance.
    const TRegistro_Mesas a = Mesa("00010001", 10, 20, 100.0 / 3.0, 200.0 / 3.0);
    // This key differs from a's only in the mesa ordinal, so the Centro order has to look at the
    // whole key and not just the centre part.
    const TRegistro_Mesas b = Mesa("00010002", 11, 21, 100.0 / 3.0 + 1e-14, 200.0 / 3.0);
    // Shares a's key, so the two tie by Centro despite different votes. Its No count is the
    // highest of the three and its Si count and total (12 + 5 = 17) the lowest, so a comparison
    // that read the wrong column would show.
    const TRegistro_Mesas c = Mesa("00010001", 12, 5, 70.0, 30.0);
    struct Caso
    {
        Clave_Orden clave;
        // References to the three records above, which outlive the table.
        const TRegistro_Mesas& x;
        const TRegistro_Mesas& y;
        int signo; // ascending
    } casos[] = {
        {Clave_Orden::Centro, a, b, -1},       {Clave_Orden::Centro, a, c, 0},
        {Clave_Orden::Votos_No, a, b, -1},     {Clave_Orden::Votos_No, c, b, 1},
        {Clave_Orden::Votos_Si, a, b, -1},     {Clave_Orden::Votos_Si, c, a, -1},
        {Clave_Orden::Votos_Total, a, b, -1},  {Clave_Orden::Votos_Total, c, a, -1},
        {Clave_Orden::Porcentaje_No, a, b, 0}, {Clave_Orden::Porcentaje_No, c, a, 1},
        {Clave_Orden::Porcentaje_Si, a, b, 0}, {Clave_Orden::Porcentaje_Si, c, a, -1},
    };
    // Descending must be the exact negation of ascending, and swapping the records as well must
    // restore the ascending sign. A tie stays 0 in all three checks.
    for (const Caso& k : casos) {
        const int clave = static_cast<int>(k.clave);
        EXPECT_EQ(Signo(Comparar_Mesas(k.clave, false, k.x, k.y)), k.signo) << clave;
        EXPECT_EQ(Signo(Comparar_Mesas(k.clave, true, k.x, k.y)), -k.signo) << clave;
        EXPECT_EQ(Signo(Comparar_Mesas(k.clave, true, k.y, k.x)), k.signo) << clave;
    }
}

TEST(Criterio_Busqueda, VotesAndPercentagesWithAndWithoutDecimals)
{
    // The votes and percentages do not correspond, so a match on one can't come from the other by
    // accident.
    const TRegistro_Mesas m = Mesa("00010001", 120, 7, 62.5, 37.5);
    const TRegistro_Mesas pequena = Mesa("00010002", 1, 2, 100.0 / 3.0, 200.0 / 3.0);
    struct Caso
    {
        Clase_Busqueda clase;
        bool si;
        // Holds a vote count or a percentage, depending on clase. Porcentaje_Entero drops the
        // decimals on both sides: 62.9 finds 62.5 because both become 62, and 66 finds 66.67,
        // which rounding would have made 67.
        double valor;
        const TRegistro_Mesas& mesa;
        bool acierta;
    } casos[] = {
        {Clase_Busqueda::Votos, false, 120, m, true},
        {Clase_Busqueda::Votos, true, 120, m, false},
        {Clase_Busqueda::Votos, true, 7, m, true},
        {Clase_Busqueda::Porcentaje, false, 62.5, m, true},
        {Clase_Busqueda::Porcentaje, true, 62.5, m, false},
        {Clase_Busqueda::Porcentaje, true, 37.5, m, true},
        {Clase_Busqueda::Porcentaje, false, 33.33, pequena, false}, // exact, no tolerance
        {Clase_Busqueda::Porcentaje_Entero, false, 62.9, m, true},
        {Clase_Busqueda::Porcentaje_Entero, false, 63, m, false},
        {Clase_Busqueda::Porcentaje_Entero, true, 37, m, true},
        {Clase_Busqueda::Porcentaje_Entero, false, 33, pequena, true},
        {Clase_Busqueda::Porcentaje_Entero, true, 66, pequena, true},
        {Clase_Busqueda::Porcentaje_Entero, false, 1e300, m, false}, // no overflow
    };
    for (const Caso& c : casos) {
        Criterio_Busqueda criterio;
        criterio.Clase = c.clase;
        criterio.Si = c.si;
        // Only the vote cases convert valor. Casting 1e300 to int32_t would be undefined
        // behaviour, so the percentage cases leave 0 here.
        criterio.Votos = static_cast<int32_t>(c.clase == Clase_Busqueda::Votos ? c.valor : 0);
        criterio.Porcentaje = c.valor;
        EXPECT_EQ(criterio.Acierta(c.mesa), c.acierta)
            << static_cast<int>(c.clase) << " " << c.si << " " << c.valor;
    }
}

// A zero code means the entry stops above that level: 1/0/0 is a state, 1/2/0 a municipality,
// 1/2/3 a parish. The names are the same in every entry, since the rules under test go by the
// codes.
TRegistro_Geografica Entrada(uint8_t e, uint8_t m, uint8_t p, bool con_datos = true)
{
    TRegistro_Geografica r;
    r.Estado = e;
    r.Municipio = m;
    r.Parroquia = p;
    r.Con_Datos = con_datos;
    r.Nombre_Estado = "EDO. E";
    r.Nombre_Municipio = "MP. M";
    r.Nombre_Parroquia = "PQ. P";
    return r;
}

TEST(Listada_En_Nivel, EachLevelListsTheLevelBelowIt)
{
    struct Caso
    {
        TRegistro_Geografica r;
        // The node being shown, coded like an entry, with 0/0/0 as the top. An entry is listed
        // only when it sits exactly one level below: under 1/0/0, 1/2/0 is listed but the parish
        // 1/2/3 and the state itself are not.
        int estado, municipio, parroquia;
        bool listada;
    } casos[] = {
        // The top node: the states.
        {Entrada(1, 0, 0), 0, 0, 0, true},
        {Entrada(1, 2, 0), 0, 0, 0, false},
        {Entrada(1, 2, 3), 0, 0, 0, false},
        {Entrada(99, 0, 0), 0, 0, 0, true},
        {Entrada(Estado_Excluido, 0, 0), 0, 0, 0, false},
        {Entrada(1, 0, 0, false), 0, 0, 0, false},
        // A state: its municipalities.
        {Entrada(1, 2, 0), 1, 0, 0, true},
        {Entrada(2, 2, 0), 1, 0, 0, false},
        {Entrada(1, 0, 0), 1, 0, 0, false},
        {Entrada(1, 2, 3), 1, 0, 0, false},
        {Entrada(Estado_Excluido, 2, 0), Estado_Excluido, 0, 0, false},
        // A municipality: its parishes.
        {Entrada(1, 2, 3), 1, 2, 0, true},
        {Entrada(1, 4, 3), 1, 2, 0, false},
        {Entrada(1, 2, 0), 1, 2, 0, false},
        {Entrada(1, 2, 3, false), 1, 2, 0, false},
        // A parish lists no entries (its grid lists mesas), nor do codes without a state.
        {Entrada(1, 2, 3), 1, 2, 3, false},
        {Entrada(1, 2, 3), 0, 2, 0, false},
    };
    for (const Caso& c : casos) {
        // The codes are converted to int for the message because a uint8_t would print as a
        // character.
        EXPECT_EQ(Listada_En_Nivel(c.r, c.estado, c.municipio, c.parroquia), c.listada)
            << int(c.r.Estado) << "/" << int(c.r.Municipio) << "/" << int(c.r.Parroquia) << " at "
            << c.estado << "/" << c.municipio << "/" << c.parroquia;
    }
}

TEST(Reglas_Geografia, NodesMesasOfAParishAndTheOwnLevelsName)
{
    // A node needs both data and a state other than Estado_Excluido; code 99 is an ordinary state
    // here.
    EXPECT_TRUE(Con_Nodo(Entrada(1, 0, 0)));
    EXPECT_TRUE(Con_Nodo(Entrada(99, 1, 1)));
    EXPECT_FALSE(Con_Nodo(Entrada(Estado_Excluido, 0, 0)));
    EXPECT_FALSE(Con_Nodo(Entrada(1, 2, 0, false)));

    // All three codes must match. A parish code of 0 is no wildcard for the whole municipality.
    TRegistro_Mesas m;
    m.Estado = 1;
    m.Municipio = 2;
    m.Parroquia = 3;
    EXPECT_TRUE(Mesa_De_Parroquia(m, 1, 2, 3));
    EXPECT_FALSE(Mesa_De_Parroquia(m, 1, 2, 0));
    EXPECT_FALSE(Mesa_De_Parroquia(m, 1, 3, 3));
    EXPECT_FALSE(Mesa_De_Parroquia(m, 2, 2, 3));

    // The name comes from the deepest level in use, but a zero municipality settles it as a state
    // even when the parish code is set.
    EXPECT_EQ(Nombre_Propio(Entrada(1, 0, 0)), "EDO. E");
    EXPECT_EQ(Nombre_Propio(Entrada(1, 0, 3)), "EDO. E"); // a state row by its municipio code
    EXPECT_EQ(Nombre_Propio(Entrada(1, 2, 0)), "MP. M");
    EXPECT_EQ(Nombre_Propio(Entrada(1, 2, 3)), "PQ. P");
}

TEST(Reglas_Mesas, CentreAndOrdinalFromTheKey)
{
    TRegistro_Mesas m;
    // The last two digits of the key are the ordinal and the six before them the centre: 09905714
    // splits into 099057 and 14. Leading zeros must not change the number read.
    for (const auto& [clave, centro, ordinal] :
         {std::tuple{"00001101", 11, 1}, {"09905714", 99057, 14}, {"03373702", 33737, 2}}) {
        m.Clave = clave;
        EXPECT_EQ(Centro_De_Mesa(m), centro) << clave;
        EXPECT_EQ(Ordinal_De_Mesa(m), ordinal) << clave;
    }
}

// Turnout counts every vote cast, the null ones with the valid ones.
TEST(Participacion, ValidAndNullVotesOverTheRegistered)
{
    struct Caso
    {
        int64_t validos, nulos, registrados;
        std::optional<double> participacion;
    };
    // Null votes add to the turnout: (900 + 100) / 2000 is 50 %, against 45 % without them. Three
    // thousand million exceeds 32 bits, so the sums need 64. With nobody registered there is no
    // value at all, which differs from the 0.0 of a roll where nobody voted.
    for (const Caso& c : {Caso{900, 100, 2000, 50.0}, Caso{900, 0, 2000, 45.0},
                          Caso{1036, 20, 1494, 100.0 * 1056 / 1494}, Caso{0, 0, 10, 0.0},
                          Caso{3000000000, 0, 3000000000, 100.0}, Caso{10, 2, 0, std::nullopt}}) {
        // The match is exact, without tolerance, so the expected 100.0 * 1056 / 1494 multiplies
        // before dividing; another order of operations could differ in the last bit.
        EXPECT_EQ(Participacion(c.validos, c.nulos, c.registrados), c.participacion)
            << c.validos << " + " << c.nulos << " / " << c.registrados;
    }
}

} // namespace
