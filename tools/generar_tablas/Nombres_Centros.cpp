// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nombres_Centros.h"

#include <array>
#include <vector>

namespace {

// Makes up names for polling centres by joining phrases from fixed lists. Nombre_Centro asks
// Candidato for proposals until one is short enough and not yet in the caller's set. Candidato
// first draws a class from 0 to 99, which decides what kind of name to build, and uses Por_Peso
// where the choices have unequal weights. Lugar_De_Parroquia turns a parish name into a place
// without its level word. Every choice draws from the one generator passed in, so adding, removing
// or reordering a draw can change the names that follow.
struct Peso
{
    // Entries end in a space because the next word is appended directly.
    std::string_view texto;
    // A share of the sum of its own list, not a percentage: the weights of Escuelas add up to 77
    // and those of Edificios to 25, so changing one entry shifts the odds of the others.
    int peso;
};

// Kinds of school as the registry abbreviates them.
constexpr std::array<Peso, 22> Escuelas = {{
    {"U.E. ", 12},
    {"ESC BAS ", 7},
    {"ESC. BAS. ", 4},
    {"ESCUELA BASICA ", 5},
    {"U.E.N. ", 7},
    {"U.E.E. ", 4},
    {"ESCUELA ", 5},
    {"LICEO ", 5},
    {"E.B. ", 2},
    {"E.B.N. ", 2},
    {"UNIDAD EDUCATIVA ", 5},
    {"ESC. ESTADAL ", 2},
    {"ESC. NAC. ", 2},
    {"GRUPO ESCOLAR ", 3},
    {"ESC BAS NAC ", 2},
    {"U.E. NACIONAL ", 2},
    {"ESC. CONCENTRADA ", 1},
    {"U.E. ESTADAL ", 2},
    {"ESCUELA NACIONAL ", 2},
    {"LICEO BOLIVARIANO ", 1},
    {"U.E. MUNICIPAL ", 1},
    {"E.B.E. ", 1},
}};

// National figures and dates that schools are named after.
const std::vector<std::string_view> Proceres = {
    "SIMON BOLIVAR",
    "ANTONIO JOSE DE SUCRE",
    "FRANCISCO DE MIRANDA",
    "RAFAEL URDANETA",
    "JOSE ANTONIO PAEZ",
    "ANDRES BELLO",
    "SIMON RODRIGUEZ",
    "JOSE FELIX RIBAS",
    "SANTIAGO MARI#O",
    "JUAN GERMAN ROSCIO",
    "CECILIO ACOSTA",
    "JOSE MARIA VARGAS",
    "LUISA CACERES DE ARISMENDI",
    "JOSEFA CAMEJO",
    "MANUEL PIAR",
    "EZEQUIEL ZAMORA",
    "JOSE GREGORIO HERNANDEZ",
    "ROMULO GALLEGOS",
    "ANDRES ELOY BLANCO",
    "TERESA CARRE#O",
    "CRISTOBAL MENDOZA",
    "FERMIN TORO",
    "JOSE LEONARDO CHIRINO",
    "MANUELA SAENZ",
    "GUAICAIPURO",
    "NEGRO PRIMERO",
    "JUANA RAMIREZ",
    "CACIQUE MARA",
    "TAMANACO",
    "LUIS BELTRAN PRIETO FIGUEROA",
    "RAFAEL MARIA BARALT",
    "JOSE TADEO MONAGAS",
    "JUAN CRISOSTOMO FALCON",
    "ARISTIDES ROJAS",
    "MIGUEL JOSE SANZ",
    "JOSE MARTI",
    "PEDRO GUAL",
    "GABRIELA MISTRAL",
    "JOSE ANTONIO ANZOATEGUI",
    "MANUEL CEDE#O",
    "JUAN JOSE RONDON",
    "PEDRO CAMEJO",
    "JOSE DE SAN MARTIN",
    "BENITO JUAREZ",
    "JUAN PABLO DUARTE",
    "RAFAEL RANGEL",
    "JUAN VICENTE GONZALEZ",
    "ARTURO MICHELENA",
    "CRISTOBAL ROJAS",
    "MARTIN TOVAR Y TOVAR",
    "TITO SALAS",
    "JOSE MARIA ESPA#A",
    "MANUEL GUAL",
    "JOSE CECILIO AVILA",
    "LINO DE CLEMENTE",
    "DOMINGO FAUSTINO SARMIENTO",
    "RUFINO BLANCO FOMBONA",
    "MARIO BRICE#O IRAGORRY",
    "AUGUSTO MIJARES",
    "PEDRO MARIA URE#A",
    "JUAN DE DIOS PICON",
    "TULIO FEBRES CORDERO",
    "ALBERTO CARNEVALI",
    "FRANCISCO ESPEJO",
    "JOSE LAURENCIO SILVA",
    "JACINTO LARA",
    "JUAN BAUTISTA ARISMENDI",
    "MANUEL CARLOS PIAR",
    "LEONARDO INFANTE",
    "PEDRO ZARAZA",
    "FRANCISCO FAJARDO",
    "DIEGO DE LOSADA",
    "ANTONIO NICOLAS BRICE#O",
    "VICENTE SALIAS",
    "JUAN JOSE LANDAETA",
    "ANDRES ELOY BLANCO",
    "VICENTE EMILIO SOJO",
    "SIMON BOLIVAR",
    "ANTONIO JOSE DE SUCRE",
    "CECILIO ACOSTA",
    "ANDRES BELLO",
    "19 DE ABRIL",
    "5 DE JULIO",
    "24 DE JUNIO",
    "12 DE OCTUBRE",
    "23 DE ENERO",
    "24 DE JULIO",
    "BATALLA DE CARABOBO",
    "CAMPO DE CARABOBO",
    "LIBERTADOR",
    "MARISCAL SUCRE",
    "GENERAL JOSE FELIX RIBAS",
    "DR. JOSE MARIA VARGAS",
    "DR. JOSE GREGORIO HERNANDEZ",
};

// Saints and Marian titles, for parish and church schools.
const std::vector<std::string_view> Santos = {
    "SAN JOSE",
    "NUESTRA SE#ORA DEL CARMEN",
    "SAGRADO CORAZON DE JESUS",
    "MARIA AUXILIADORA",
    "LA PRESENTACION",
    "SAN FRANCISCO DE ASIS",
    "SANTA ROSA DE LIMA",
    "DIVINA PASTORA",
    "VIRGEN DEL VALLE",
    "NTRA. SRA. DE COROMOTO",
    "SAN JUDAS TADEO",
    "SANTA TERESITA",
    "SAN ANTONIO DE PADUA",
    "SAN RAFAEL",
    "SAN VICENTE DE PAUL",
    "LA SALLE",
    "FE Y ALEGRIA",
    "DON BOSCO",
    "NUESTRA SE#ORA DE LOURDES",
    "SANTA ANA",
    "SAN PEDRO",
    "SAN JUAN BAUTISTA",
    "INMACULADA CONCEPCION",
    "NI#O JESUS",
    "LA CHIQUINQUIRA",
    "SANTISIMA TRINIDAD",
};

// Common names of sectors, hamlets and neighbourhoods.
const std::vector<std::string_view> Sectores = {
    "LOS PINOS",       "EL SAMAN",       "LA CEIBA",         "LAS FLORES",
    "EL CARMEN",       "LA ESPERANZA",   "EL PROGRESO",      "LOS MANGOS",
    "LAS DELICIAS",    "EL PARAISO",     "SAN ISIDRO",       "LA VEGA",
    "EL CARDON",       "LA PAZ",         "BELLA VISTA",      "LOS CEDROS",
    "LAS PALMAS",      "EL TRIUNFO",     "LA VICTORIA",      "EL CUJI",
    "LOS SAMANES",     "LA LAGUNITA",    "EL MORICHAL",      "LAS MERCEDES",
    "EL BOSQUE",       "LA CA#ADA",      "EL PI#AL",         "LOS ROSALES",
    "CAMPO ALEGRE",    "PUEBLO NUEVO",   "LAS ACACIAS",      "EL ROSARIO",
    "SABANA LARGA",    "LOS LLANITOS",   "EL CALVARIO",      "LA MONTA#ITA",
    "EL JOBO",         "LOS GUAYABOS",   "EL CERRITO",       "LA CRUZ",
    "EL CAMPITO",      "LOS ANGELES",    "LA CANDELARIA",    "BARRIO OBRERO",
    "LA FLORESTA",     "EL TAMARINDO",   "LOS COCOS",        "EL OBELISCO",
    "LA CARIDAD",      "SANTA EDUVIGIS", "LA CAMPI#A",       "LOS CAOBOS",
    "EL RECREO",       "LA TRINIDAD",    "LOS JABILLOS",     "EL MAMON",
    "LA CHAPA",        "LAS AGUADITAS",  "EL GUAMACHE",      "LA PUERTA",
    "LOS TEQUES",      "EL PALMAR",      "LAS MOROCHAS",     "LA HOYADA",
    "EL CORO",         "LOS CORTIJOS",   "BARRIO UNION",     "URB. LA FLORIDA",
    "URB. LOS CAOBOS", "SECTOR LA LOMA", "CASERIO EL RODEO", "CASERIO LOS RANCHOS",
    "LA ROSITA",       "EL PORVENIR",    "LA COROMOTO",      "LOS OLIVOS",
};

// Public buildings, written as they precede the place they stand in.
constexpr std::array<Peso, 12> Edificios = {{
    {"CASA COMUNAL ", 6},
    {"AMBULATORIO RURAL ", 3},
    {"MODULO DE SERVICIOS ", 3},
    {"CASA DE LA CULTURA ", 3},
    {"JEFATURA CIVIL ", 2},
    {"CLUB SOCIAL ", 2},
    {"CENTRO DE SALUD ", 1},
    {"CANCHA MULTIPLE ", 1},
    {"GIMNASIO CUBIERTO ", 1},
    {"PREFECTURA ", 1},
    {"SALON PARROQUIAL ", 1},
    {"ASOCIACION DE VECINOS ", 1},
}};

// Technical schools, named after a figure or the place.
const std::vector<std::string_view> Tecnicas = {
    "ESCUELA TECNICA INDUSTRIAL ",
    "ESCUELA TECNICA AGROPECUARIA ",
    "ESCUELA TECNICA COMERCIAL ",
    "E.T.I. ",
    "E.T.A. ",
    "CENTRO DE EDUCACION INICIAL ",
    "C.E.I. ",
};

// National institutions with a seat in many towns; rare among centres.
const std::vector<std::string_view> Institutos = {
    "UNIVERSIDAD PEDAGOGICA EXPERIMENTAL LIBERTADOR",
    "INSTITUTO UNIVERSITARIO DE TECNOLOGIA",
    "UNIVERSIDAD NACIONAL ABIERTA",
    "INSTITUTO NACIONAL DE COOPERACION EDUCATIVA",
};

// Treats the weights as adjoining stretches of a line and finds the one the draw falls in. In
// Edificios, a draw of 7 is not below 6, so 6 is taken off; the remaining 1 is below 3 and gives
// "AMBULATORIO RURAL ". Weights must not be negative and their sum must be at least 1.
template <std::size_t N>
std::string_view Por_Peso(Aleatorio& azar, const std::array<Peso, N>& opciones)
{
    int total = 0;
    for (const Peso& o : opciones) {
        total += o.peso;
    }
    int tiro = static_cast<int>(azar.Entero(0, total - 1));
    for (const Peso& o : opciones) {
        if (tiro < o.peso) {
            return o.texto;
        }
        tiro -= o.peso;
    }
    // A draw below total has already returned inside the loop; this line gives the function a
    // value on every path.
    return opciones.front().texto;
}

std::string Candidato(Aleatorio& azar, std::string_view lugar)
{
    // The limits below are cumulative: 0 to 41 is a figure or date, 42 to 55 a sector, 56 to 70
    // the place itself, 71 to 76 a saint, 77 and 78 a technical school, 79 now and then an
    // institution, and what is left a public building.
    const int64_t clase = azar.Entero(0, 99);
    // Drawn for every class, even those that do not use it, so moving it into the branches would
    // change the sequence of draws.
    const std::string escuela(Por_Peso(azar, Escuelas));
    if (clase < 42) {
        // Some names are listed twice in Proceres, such as SIMON BOLIVAR and ANDRES BELLO, which
        // gives them two places in the draw.
        const std::string_view procer = azar.Elegir(Proceres);
        // The quoted form is a different text, so it does not count as a repeat of the same name
        // without quotes.
        if (azar.Probabilidad(1, 40)) {
            return escuela + "\"" + std::string(procer) + "\"";
        }
        return escuela + std::string(procer);
    }
    if (clase < 56) {
        return escuela + std::string(azar.Elegir(Sectores));
    }
    if (clase < 71) {
        return escuela + std::string(lugar);
    }
    if (clase < 77) {
        const std::string santo(azar.Elegir(Santos));
        // One chance in three for "COLEGIO ", then half of the remaining two thirds for each of
        // the other forms, so the three come out equally likely.
        if (azar.Probabilidad(1, 3)) {
            return "COLEGIO " + santo;
        }
        return (azar.Probabilidad(1, 2) ? "U.E. COLEGIO " : escuela) + santo;
    }
    if (clase < 79) {
        const std::string tecnica(azar.Elegir(Tecnicas));
        return tecnica + std::string(azar.Probabilidad(1, 2) ? lugar : azar.Elegir(Proceres));
    }
    // The second draw happens for class 79 alone, and when it fails the name becomes a public
    // building. An institution thus comes up about once in 400 candidates.
    if (clase == 79 && azar.Probabilidad(1, 4)) {
        return std::string(azar.Elegir(Institutos));
    }
    const std::string edificio(Por_Peso(azar, Edificios));
    // These four are followed by the place and never by a sector. The comparison includes the
    // trailing space, so a text changed in Edificios must be changed here too.
    if (edificio == "JEFATURA CIVIL " || edificio == "PREFECTURA " ||
        edificio == "CASA DE LA CULTURA " || edificio == "GIMNASIO CUBIERTO ") {
        return edificio + std::string(lugar);
    }
    return edificio + std::string(azar.Probabilidad(1, 3) ? lugar : azar.Elegir(Sectores));
}

} // namespace

std::string Lugar_De_Parroquia(std::string_view nombre)
{
    // Both "PQ. ACHAGUAS" and "PQ ACHAGUAS" give "ACHAGUAS", as the dot is optional. A name with
    // neither prefix loses only its leading spaces.
    if (nombre.starts_with("PQ") || nombre.starts_with("CM")) {
        nombre.remove_prefix(2);
        if (nombre.starts_with('.')) {
            nombre.remove_prefix(1);
        }
    }
    while (nombre.starts_with(' ')) {
        nombre.remove_prefix(1);
    }
    return std::string(nombre);
}

// The caller must pass the same set for all centres of a parish; a new set for the next parish
// lets names come back there.
std::string Nombre_Centro(Aleatorio& azar, std::string_view lugar, std::set<std::string>& usados)
{
    for (;;) {
        std::string nombre = Candidato(azar, lugar);
        // The limit is in bytes and falls on the whole name: "ESCUELA TECNICA AGROPECUARIA LUIS
        // BELTRAN PRIETO FIGUEROA" has 57 and is drawn again. Attempts are not counted, so the
        // stock of possible names must be larger than the number of centres sharing the set.
        if (nombre.size() > 50 || usados.contains(nombre)) {
            continue;
        }
        // Only accepted names enter the set.
        usados.insert(nombre);
        return nombre;
    }
}
