// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texto_Procedencia.h"

#include "Mascaras.h"
#include "Reglas.h"

#include <QStringList>

namespace {

// Every path returns a full sentence, so the caller can append it without checking for an empty
// text.
QString Forma(Forma_Votacion forma)
{
    switch (forma) {
    case Forma_Votacion::Electronica:
        return QStringLiteral("Votación electrónica.");
    case Forma_Votacion::Manual:
        return QStringLiteral("Votación manual.");
    case Forma_Votacion::No_Transmitida:
        return QStringLiteral(
            "Votación electrónica; el resultado no se transmitió electrónicamente.");
    // Leaves the switch for the final return, which also serves a value outside the enumerators;
    // without a default label, compilers can warn when a new one is not handled.
    case Forma_Votacion::Desconocida:
        break;
    }
    return QStringLiteral("Forma de votación no publicada.");
}

// Zero never reaches Mascara_Entero. Other values pass through a double, which is exact for whole
// numbers up to 2^53.
QString Entero(int64_t valor, QStringView miles)
{
    return valor == 0 ? QStringLiteral("0") : Mascara_Entero(static_cast<double>(valor), miles);
}

QString Porciento(int64_t parte, int64_t todo, QStringView miles, QStringView decimal)
{
    // The product is taken in floating point, so no fraction is lost to integer division: 1 of 8
    // gives 12.5. A zero total gives 0 instead of dividing by zero.
    return Mascara_Decimal(
               todo == 0 ? 0.0 : 100.0 * static_cast<double>(parte) / static_cast<double>(todo),
               miles, decimal) +
           QStringLiteral(" %");
}

// The sources, one sentence each, joined by the separator.
QString Fuentes(QStringView separador)
{
    QStringList frases;
    for (const std::string_view frase : Fuentes_Publicadas) {
        // The size is passed because a string_view need not end in a null character.
        frases << QString::fromUtf8(frase.data(), static_cast<qsizetype>(frase.size()));
    }
    return frases.join(separador);
}

} // namespace

QString Texto_Procedencia(const TRegistro_Procedencia* r, QStringView separador_miles,
                          QStringView separador_decimal)
{
    // Must come first: everything below dereferences r.
    if (r == nullptr) {
        return QStringLiteral("Cifras reconstruidas: este centro no figura en los resultados "
                              "publicados por centro. Sus votos se generaron para reproducir "
                              "los totales oficiales; no son resultados oficiales.");
    }
    QString texto = QStringLiteral("Totales publicados.\n") + Fuentes(u"\n") + u'\n';
    texto += QStringLiteral("Electores inscritos: ") + Entero(r->Registrados, separador_miles);
    texto += QStringLiteral("; votos nulos: ") + Entero(r->Nulos, separador_miles);
    // Without a turnout value the clause is left out; the full stop added after this block closes
    // the sentence either way.
    if (const std::optional<double> participacion =
            Participacion(r->Validos, r->Nulos, r->Registrados)) {
        texto += QStringLiteral("; participación: ") +
                 Mascara_Decimal(*participacion, separador_miles, separador_decimal) +
                 QStringLiteral(" %");
    }
    texto += QStringLiteral(".\n") + Forma(r->Forma);
    texto += QStringLiteral("\nEl reparto de sus votos entre las mesas es una reconstrucción.");
    return texto;
}

QString Texto_Cobertura(const Cobertura_Publicada& c, QStringView separador_miles,
                        QStringView separador_decimal)
{
    // Centres are given as counts but votes as a share, so the percentage can differ widely from
    // the ratio of centres. The sources are joined by spaces to stay on one line.
    return QStringLiteral("Cifras publicadas por centro: ") +
           Entero(c.Centros_Publicados, separador_miles) + QStringLiteral(" de ") +
           Entero(c.Centros, separador_miles) + QStringLiteral(" centros, ") +
           Porciento(c.Votos_Publicados, c.Votos, separador_miles, separador_decimal) +
           QStringLiteral(" de los votos válidos; el resto, reconstruido. ") + Fuentes(u" ");
}
