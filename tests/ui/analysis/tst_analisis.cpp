// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window alone, over a small country: the seams the panels use, the cascading
// place lists, bad input in each range field, sorting, saving with the filter, the keyboard.

#include "Centros_Prueba.h"
#include "Foco_Prueba.h"
#include "Guardar_Grid.h"
#include "Leer_Csv.h"
#include "Programa_Prueba.h"
#include "Ventana_Analisis.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Numeros = std::vector<int32_t>;

// Drives the analysis window over a small invented country and compares the rows, lists, labels
// and files it produces with values worked out by hand. Each test builds its own Ventana_Prueba,
// which holds the country and the window over its table, so no filter or order passes from one
// test to the next. Tests act through the window's methods or through controls found by object
// name, then read the outcome back as centre numbers, subtotals and the filter line. Tests that
// click headers or type keys show the window first and wait for it.
struct Ventana_Prueba
{
    Ventana_Prueba() : ventana(std::make_unique<Ventana_Analisis>(pais.Tabla, "origen de prueba"))
    {
    }

    // A control with the right name but another type is not found either. qFatal ends the program,
    // so callers can use the pointer without testing it.
    template <class T = QWidget> T* Control(const char* nombre) const
    {
        T* control = ventana->findChild<T*>(QString::fromLatin1(nombre));
        if (control == nullptr) {
            qFatal("no control %s", nombre);
        }
        return control;
    }
    // Turns table rows into centre numbers, in the order the window gives them, so the expected
    // values show both which centres pass and how they are sorted.
    Numeros Filas() const { return pais.Numeros(ventana->Filas_Filtradas()); }
    QStringList Opciones(const char* combo) const
    {
        QStringList textos;
        auto* c = Control<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i) {
            textos << c->itemText(i);
        }
        return textos;
    }
    QString Subtotales() const { return Control<QLabel>("Subtotales")->text(); }
    QString Linea() const { return Control<QLabel>("Linea_Filtro")->text(); }

    // Must stay ahead of ventana: the window is built from pais.Tabla, and members are destroyed
    // in reverse, so the table outlives the window.
    Pais_Prueba pais;
    std::unique_ptr<Ventana_Analisis> ventana;
};

} // namespace

// One object runs all the slots, so state kept in members would pass between tests; panel_hecho_
// is the only one and is reset before use.
class Prueba_Analisis final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    void el_modelo_es_coherente_al_filtrar()
    {
        Ventana_Prueba v;
        // The tester listens to the model's signals and checks its consistency through each change
        // below, reporting a broken rule as a failure of this test. It has to be attached before
        // the first filter to see them all.
        QAbstractItemModelTester probador(v.Control<QTableView>("Tabla_Centros")->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        v.ventana->Filtrar_Estado(3);
        v.Control<QLineEdit>("Filtro_Nombre")->setText(QStringLiteral("e"));
        v.ventana->Ordenar(Columna_Centro::Nombre, true);
        v.ventana->Quitar_Filtros();
        // The order outlives the filters.
        QCOMPARE(v.Filas(), (Numeros{40, 31, 30, 60, 70, 50}));
    }

    void filtrar_estado_y_lugares_en_cascada()
    {
        Ventana_Prueba v;
        QSignalSpy cambios(v.ventana.get(), &Ventana_Analisis::Filtro_Cambiado);
        // The states' codes do not show here: APURE is at place 1 although its code is 3.
        // Filtrar_Estado takes the code, setCurrentIndex the place.
        QCOMPARE(v.Opciones("Filtro_Estado"),
                 (QStringList{"todos", "APURE", "ZULIA", "EMBAJADAS"}));
        QVERIFY(!v.Control<QComboBox>("Filtro_Municipio")->isEnabled());

        v.ventana->Filtrar_Estado(3);
        // One call gives one signal, even though it also sets the state list and refills the one
        // below it.
        QCOMPARE(cambios.count(), 1);
        QCOMPARE(v.Control<QComboBox>("Filtro_Estado")->currentText(), QStringLiteral("APURE"));
        QCOMPARE(v.Filas(), (Numeros{30, 31, 40, 50}));
        QCOMPARE(v.Opciones("Filtro_Municipio"), (QStringList{"todos", "ACHAGUAS", "BIRUACA"}));
        // The parish list stays disabled until a municipality is chosen, just as the municipality
        // list waited for a state.
        QVERIFY(!v.Control<QComboBox>("Filtro_Parroquia")->isEnabled());

        // As a user chooses: the municipality, then one of its parishes.
        v.Control<QComboBox>("Filtro_Municipio")->setCurrentIndex(1);
        QCOMPARE(v.Opciones("Filtro_Parroquia"), (QStringList{"todos", "ACHAGUAS", "APURITO"}));
        QCOMPARE(v.Filas(), (Numeros{30, 31, 40}));
        v.Control<QComboBox>("Filtro_Parroquia")->setCurrentIndex(2);
        QCOMPARE(v.Filas(), (Numeros{40}));
        QCOMPARE(v.Linea(), QStringLiteral("Filtro: lugar APURE / ACHAGUAS / APURITO"));

        // Another state empties the lists below it.
        v.Control<QComboBox>("Filtro_Estado")->setCurrentIndex(3);
        // Place 3 is EMBAJADAS. The municipality and parish chosen before must be dropped with
        // their state, or no centre would be left.
        QCOMPARE(v.Filas(), (Numeros{70}));
        QCOMPARE(v.Opciones("Filtro_Municipio"), (QStringList{"todos", "ESPA#A"}));
        QCOMPARE(v.Opciones("Filtro_Parroquia"), QStringList{"todos"});
        // Code 0 stands for all states, so the six centres come back.
        v.ventana->Filtrar_Estado(0);
        QCOMPARE(v.Filas().size(), std::size_t{6});
        // An unknown state is all of them, as "todos".
        v.ventana->Filtrar_Estado(42);
        QCOMPARE(v.Control<QComboBox>("Filtro_Estado")->currentIndex(), 0);
        QCOMPARE(v.Filas().size(), std::size_t{6});
    }

    void filtrar_centros_y_quitar_filtros()
    {
        Ventana_Prueba v;
        QSignalSpy cambios(v.ventana.get(), &Ventana_Analisis::Filtro_Cambiado);
        // These two filters together match nothing, and state 21 holds neither centre 70 nor
        // centre 31. If Filtrar_Centros kept it, the result below would be empty.
        v.ventana->Filtrar_Estado(21);
        v.Control<QLineEdit>("Filtro_Porc_No_Desde")->setText(QStringLiteral("90"));
        QCOMPARE(v.Filas(), Numeros{});
        // Exactly the given centres, whatever the other filters said; rows out of range ignored.
        v.ventana->Filtrar_Centros({v.pais.Fila(70), v.pais.Fila(31), -4, 1000},
                                   QStringLiteral("la barra 0-10 %"));
        // The rows were given as 70 and then 31, but come back in the table's own order.
        QCOMPARE(v.Filas(), (Numeros{31, 70}));
        QCOMPARE(v.Control<QComboBox>("Filtro_Estado")->currentIndex(), 0);
        QCOMPARE(v.Control<QLineEdit>("Filtro_Porc_No_Desde")->text(), QString());
        QCOMPARE(v.Linea(), QStringLiteral("Filtro: centros de la barra 0-10 %"));
        // Other filters narrow it further.
        v.ventana->Filtrar_Estado(3);
        // Centre 70 is outside state 3, so of the two given centres only 31 remains.
        QCOMPARE(v.Filas(), (Numeros{31}));
        QVERIFY(v.Linea().startsWith(QStringLiteral("Filtro: centros de la barra 0-10 %; lugar")));
        // The count is taken just before the click: the button clears both the set of centres and
        // the state, yet must signal once.
        const int antes = static_cast<int>(cambios.count());
        QTest::mouseClick(v.Control<QPushButton>("Boton_Quitar_Filtros"), Qt::LeftButton);
        QCOMPARE(v.Filas(), (Numeros{30, 31, 40, 50, 60, 70}));
        QCOMPARE(v.Linea(), QStringLiteral("Sin filtro: todos los centros con resultados"));
        QCOMPARE(cambios.count(), antes + 1);
    }

    void subtotales_del_filtro()
    {
        Ventana_Prueba v;
        v.ventana->Filtrar_Estado(3);
        v.Control<QLineEdit>("Filtro_Porc_No_Desde")->setText(QStringLiteral("70"));
        v.Control<QLineEdit>("Filtro_Participacion_Hasta")->setText(QStringLiteral("80"));
        // Centre 50 alone passes. Its 799 NO of 1,000 valid votes make 79.90 %, which is 79.90 -
        // 57.11 = 22.79 points above the national share. Its turnout is (1,000 valid + 0 null) /
        // 2,000 voters = 50 %.
        QCOMPARE(v.Filas(), (Numeros{50}));
        QCOMPARE(v.Linea(), QStringLiteral("Filtro: lugar APURE; % NO desde 70,00 %; "
                                           "participación hasta 80,00 %"));
        // National: NO 1999, SI 1501, 57.11 % NO.
        QCOMPARE(v.Subtotales(),
                 QStringLiteral("1 centro, 1 mesa · NO 799 · SI 201 · válidos 1.000 · 79,90 % NO · "
                                "20,10 % SI · +22,79 puntos de % NO frente al total nacional "
                                "(57,11 %)\nParticipación del centro con cifras publicadas: "
                                "50,00 % (electores 2.000, nulos 0, válidos 1.000)"));
        // With the filters gone the selection is the whole country, so the difference from the
        // national share has to be 0.00 points.
        v.ventana->Filtrar_Estado(0);
        v.Control<QLineEdit>("Filtro_Porc_No_Desde")->clear();
        v.Control<QLineEdit>("Filtro_Participacion_Hasta")->clear();
        QVERIFY2(v.Subtotales().startsWith(QStringLiteral(
                     "6 centros, 10 mesas · NO 1.999 · SI 1.501 · válidos 3.500 · 57,11 % NO · "
                     "42,89 % SI · 0,00 puntos")),
                 qPrintable(v.Subtotales()));
        // Only the three centres with published figures enter the turnout: (2,100 + 24) / 3,450 =
        // 61.57 %. The 3,500 valid votes of all six would give a wrong share.
        QVERIFY2(v.Subtotales().endsWith(QStringLiteral(
                     "\nParticipación de los 3 centros con cifras publicadas: 61,57 % (electores "
                     "3.450, nulos 24, válidos 2.100)")),
                 qPrintable(v.Subtotales()));
        // Leaves the centres without published voter figures, so the turnout line must say so
        // instead of dividing by nothing.
        v.Control<QComboBox>("Filtro_Procedencia")->setCurrentIndex(2);
        QCOMPARE(v.Filas(), (Numeros{40, 70}));
        QVERIFY(v.Subtotales().endsWith(
            QStringLiteral("\nNinguno de estos centros tiene cifras publicadas de electores")));
        // An empty result has no votes to divide by either, so the subtotals must open with a
        // sentence and not with percentages.
        v.Control<QLineEdit>("Filtro_Nombre")->setText(QStringLiteral("zzz"));
        QCOMPARE(v.Filas(), Numeros{});
        QVERIFY(v.Subtotales().startsWith(QStringLiteral("Ningún centro cumple el filtro\n")));
        QCOMPARE(v.Control<QLabel>("Subtotales")->accessibleDescription(), v.Subtotales());
    }

    // campo is the middle part of the control names, so one test body serves the four ranges. An
    // empty desde or hasta leaves that end open.
    void entrada_erronea_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("% NO, not a number") << "Porc_No"
                                            << "ochenta"
                                            << ""
                                            << "no es un número";
        // Percentages are typed with a decimal comma. 100,5 reads as a number, so it must get the
        // range notice and not the one for bad text.
        QTest::newRow("% NO, past 100") << "Porc_No"
                                        << ""
                                        << "100,5"
                                        << "fuera de 0 a 100 %";
        QTest::newRow("% NO, reversed") << "Porc_No"
                                        << "60"
                                        << "40"
                                        << "«desde» es mayor que «hasta»";
        // A minus sign is not accepted as part of a number, hence this notice and not the one
        // about 0 to 100.
        QTest::newRow("turnout, negative") << "Participacion"
                                           << "-1"
                                           << ""
                                           << "no es un número";
        // 2,5 would do for a percentage, but votes are counted in whole numbers and the notice
        // says so.
        QTest::newRow("valid votes, decimals") << "Validos"
                                               << "2,5"
                                               << ""
                                               << "no es un número entero";
        QTest::newRow("mesas, reversed") << "Mesas"
                                         << "3"
                                         << "1"
                                         << "«desde» es mayor que «hasta»";
    }

    // Types one bad entry and checks that its notice appears while the last good filter stays in
    // force, then corrects it.
    void entrada_erronea()
    {
        QFETCH(QString, campo);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, aviso);
        Ventana_Prueba v;
        v.ventana->Filtrar_Estado(3);
        // Builds names such as "Filtro_Porc_No_Desde". The byte array it returns lives until the
        // end of the calling statement, long enough for the lookup.
        const auto nombre = [&](const char* parte) {
            return QStringLiteral("Filtro_%1_%2").arg(campo, QLatin1String(parte)).toLatin1();
        };
        auto* campo_desde = v.Control<QLineEdit>(nombre("Desde").constData());
        auto* campo_hasta = v.Control<QLineEdit>(nombre("Hasta").constData());
        // A reversed range is bad only once its second end is typed.
        if (!hasta.isEmpty()) {
            // "60" alone is a good lower limit that filters rows by itself, so it goes in before
            // the rows are noted; otherwise its own effect would look like a change made by the
            // bad entry.
            campo_desde->setText(desde);
        }
        const Numeros filas = v.Filas();
        const QString subtotales = v.Subtotales();
        const QString linea = v.Linea();
        // Made after the good lower limit was typed, so the signal of that change is not counted.
        QSignalSpy cambios(v.ventana.get(), &Ventana_Analisis::Filtro_Cambiado);
        campo_desde->setText(desde);
        campo_hasta->setText(hasta);
        // Both ends of a range share one notice label, named after the field.
        auto* etiqueta = v.Control<QLabel>(("Aviso_" + campo.toLatin1()).constData());
        QCOMPARE(etiqueta->text(), aviso);
        QCOMPARE(campo_desde->accessibleDescription(), aviso);
        // Nothing else changes: no filter run, the same rows, line and subtotals.
        QCOMPARE(cambios.count(), 0);
        QCOMPARE(v.Filas(), filas);
        QCOMPARE(v.Subtotales(), subtotales);
        QCOMPARE(v.Linea(), linea);
        // Put right, the notice goes and the range applies.
        campo_desde->clear();
        // An upper limit of 1 is valid for all four ranges, for percentages and whole counts
        // alike.
        campo_hasta->setText(QStringLiteral("1"));
        QCOMPARE(etiqueta->text(), QString());
        // The Mesas case passes whether or not its rows move; for the other fields a limit of 1
        // must change the result, which proves the range is applied again.
        QVERIFY(v.Filas() != filas || campo == QStringLiteral("Mesas"));
    }

    void ordenar_por_la_cabecera()
    {
        Ventana_Prueba v;
        auto* tabla = v.Control<QTableView>("Tabla_Centros");
        QHeaderView* cabecera = tabla->horizontalHeader();
        // Scrolls the column into view first, because the position of the section depends on the
        // scrolling. The click lands 5 pixels inside its left edge, halfway down the header.
        const auto pulsar = [&](Columna_Centro c) {
            tabla->scrollTo(tabla->model()->index(0, static_cast<int>(c)));
            QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                              QPoint(cabecera->sectionViewportPosition(static_cast<int>(c)) + 5,
                                     cabecera->height() / 2));
        };
        // The header needs its real geometry for the clicks to hit the right section, so the
        // window is shown and awaited.
        v.ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.ventana.get()));
        pulsar(Columna_Centro::Votos_No);
        const Numeros primero = v.Filas();
        pulsar(Columna_Centro::Votos_No);
        // Not const, since it is reversed in place before the comparison.
        Numeros vuelta = v.Filas();
        std::reverse(vuelta.begin(), vuelta.end());
        QCOMPARE(vuelta, primero); // no equal NO figures: the second click is the reverse
        // The first click sorts upwards: centre 50 has 799 of the 1,999 NO votes and comes fifth,
        // and four centres with more than that could not fit in the total.
        QCOMPARE(primero, (Numeros{70, 40, 31, 60, 50, 30}));
        // Names in the locale's collation: "U.E." after "LICEO", "CASA=BLANCA" first.
        v.ventana->Ordenar(Columna_Centro::Nombre, false);
        QCOMPARE(v.Filas(), (Numeros{50, 70, 60, 30, 31, 40}));
        // A sort asked for in code must move the header's arrow too, as a click does.
        QCOMPARE(cabecera->sortIndicatorSection(), static_cast<int>(Columna_Centro::Nombre));
        // A filter keeps the order.
        v.ventana->Filtrar_Estado(3);
        // This is the previous order without 70 and 60, which are outside state 3.
        QCOMPARE(v.Filas(), (Numeros{50, 30, 31, 40}));
        v.ventana->close();
    }

    void seleccion()
    {
        Ventana_Prueba v;
        QSignalSpy cambios(v.ventana.get(), &Ventana_Analisis::Seleccion_Cambiada);
        auto* tabla = v.Control<QTableView>("Tabla_Centros");
        // Numbers downwards give 70, 60, 50, 40, 31, 30, so row 1 is centre 60 and rows 3 and 4
        // are 40 and 31.
        v.ventana->Ordenar(Columna_Centro::Numero, true);
        tabla->selectRow(1);
        QVERIFY(cambios.count() >= 1);
        QCOMPARE(v.pais.Numeros(v.ventana->Filas_Seleccionadas()), (Numeros{60}));
        const auto modelo = tabla->model();
        // Select adds to the earlier choice instead of replacing it, and Rows widens the cells of
        // column 0 to whole rows.
        tabla->selectionModel()->select(QItemSelection(modelo->index(3, 0), modelo->index(4, 0)),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(v.pais.Numeros(v.ventana->Filas_Seleccionadas()), (Numeros{60, 40, 31}));
        // Ctrl+C: the captions, then the chosen rows as the table shows them.
        v.ventana->show();
        // The shortcut goes through the keyboard focus, so the window has to be active and not
        // just visible.
        QVERIFY(QTest::qWaitForWindowActive(v.ventana.get()));
        tabla->setFocus();
        QTest::keyClick(tabla, Qt::Key_C, Qt::ControlModifier);
        const QStringList lineas = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        // One line of captions, three chosen rows, and the empty piece after the last line break.
        QCOMPARE(lineas.size(), 5);
        QVERIFY(lineas[0].startsWith(QStringLiteral("Estado\tMunicipio\tParroquia\tCentro\t")));
        QCOMPARE(lineas[1].section(QLatin1Char('\t'), 3, 4),
                 QStringLiteral("60\tESC. BAS. BOLIVAR"));
        QCOMPARE(lineas[3].section(QLatin1Char('\t'), 3, 3), QStringLiteral("31"));
        // A new filter drops the choice: its rows may hold other centres now.
        const auto antes = cambios.count();
        // The test then expects no chosen rows and at least one more signal, so that listeners
        // learn the choice has gone.
        v.ventana->Filtrar_Estado(3);
        QCOMPARE(v.ventana->Filas_Seleccionadas(), std::vector<int>{});
        QVERIFY(cambios.count() > antes);
        v.ventana->close();
    }

    void guardar_con_el_filtro()
    {
        Ventana_Prueba v;
        v.ventana->Filtrar_Estado(3);
        // A small letter finds the capital one in the names, and "ñ" is not taken for a plain "n".
        v.Control<QLineEdit>("Filtro_Nombre")->setText(QStringLiteral("ñ"));
        QCOMPARE(v.Filas(), (Numeros{30, 50}));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("centros.csv"));
        QString inicial;
        // Runs the save action with the file dialog replaced by one that notes the proposed name
        // and returns a fixed path, then reads the file back. A file that cannot be opened gives
        // no records, which the size checks catch.
        const auto guardar = [&] {
            // The dialog function is shared by the whole program, so it is copied here and put
            // back after the action; left replaced, it would refer to locals of a finished test.
            const Dialogo_Guardar real = Dialogo_Guardar_Archivo();
            Dialogo_Guardar_Archivo() = [&](QWidget*, const QString& propuesta, const QString&,
                                            QString*) {
                inicial = propuesta;
                return ruta;
            };
            v.ventana->findChild<QAction*>(QStringLiteral("Guardar_Csv"))->trigger();
            Dialogo_Guardar_Archivo() = real;
            QFile archivo(ruta);
            return archivo.open(QIODevice::ReadOnly) ? Leer_Csv(archivo.readAll().toStdString())
                                                     : std::vector<std::vector<std::string>>{};
        };
        // One chosen row: all of them, as the grids save.
        v.Control<QTableView>("Tabla_Centros")->selectRow(1);
        const auto registros = guardar();
        QVERIFY2(inicial.endsWith(QStringLiteral("/analisis-centros-apure.csv")),
                 qPrintable(inicial));
        // Two records come before the data, which starts at record 2 with centres 30 and 50. The
        // single chosen row did not narrow the save.
        QCOMPARE(registros.size(), std::size_t{4});
        const QString procedencia = QString::fromStdString(registros[0][0]);
        QVERIFY2(procedencia.contains(QStringLiteral("lugar APURE; nombre contiene «ñ»")),
                 qPrintable(procedencia));
        QVERIFY(procedencia.contains(QStringLiteral("origen de prueba")));
        QCOMPARE(registros[2][7], std::string("ESCUELA NIÑA BONITA"));
        QCOMPARE(registros[2][14], std::string("publicadas"));
        // The file writes decimals with a point, unlike the comma that the window's labels use.
        QCOMPARE(registros[2][17], std::string("81.60"));
        QCOMPARE(registros[3][7], std::string("CASAÑBLANCA"));
        QCOMPARE(registros[3][18], std::string("electrónica, no transmitida"));

        // Two chosen rows, the second first in the file as in the table.
        v.ventana->Ordenar(Columna_Centro::Numero, true);
        auto* tabla = v.Control<QTableView>("Tabla_Centros");
        // The two selections add up. Numbers run downwards now, so row 0 is centre 50 and row 1
        // centre 30.
        tabla->selectionModel()->select(tabla->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        tabla->selectionModel()->select(tabla->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto dos = guardar();
        // A choice of several rows adds their count to the proposed name, so it differs from that
        // of the full save.
        QVERIFY2(inicial.endsWith(QStringLiteral("/analisis-centros-apure-2-filas.csv")),
                 qPrintable(inicial));
        QCOMPARE(dos.size(), std::size_t{4});
        // Record 2 is the first data record and column 6 the centre number: 50 leads, as in the
        // table.
        QCOMPARE(dos[2][6], std::string("50"));
        QVERIFY(QString::fromStdString(dos[0][0]).contains(QStringLiteral("las 2 filas elegidas")));
    }

    void teclado_y_nombres_accesibles()
    {
        Ventana_Prueba v;
        // Added before the window is shown, so the paneles tab bar is already there when the focus
        // order is walked.
        Agregar_Panel_De_Prueba(*v.ventana);
        v.ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.ventana.get()));
        QStringList cadena{"Filtro_Estado", "Filtro_Municipio", "Filtro_Parroquia",
                           "Filtro_Nombre"};
        // Each range adds its lower end and then its upper end, the order in which Tab must reach
        // them.
        for (const char* r : {"Porc_No", "Participacion", "Validos", "Mesas"}) {
            cadena << QStringLiteral("Filtro_%1_Desde").arg(QLatin1String(r))
                   << QStringLiteral("Filtro_%1_Hasta").arg(QLatin1String(r));
        }
        cadena << "Filtro_Procedencia"
               << "Filtro_Forma"
               << "Filtro_Ganador"
               << "Boton_Quitar_Filtros"
               << "Linea_Filtro"
               << "Tabla_Centros"
               << "Subtotales";
        // The municipality and parish lists take the focus once a state is chosen; the panels'
        // tab bar stands between the table and the subtotals.
        v.ventana->Mostrar_Lugar(3, 1, 0);
        // A copy, because Qt gives the tab bar its own internal name: it belongs to the focus
        // order but not to the accessible names checked from cadena.
        QStringList con_pestanas = cadena;
        con_pestanas.insert(con_pestanas.indexOf(QStringLiteral("Subtotales")),
                            QStringLiteral("qt_tabwidget_tabbar"));
        Comprobar_Cadena_De_Foco(*v.Control("Filtro_Estado"), con_pestanas);
        // The tab widget joins the list only now: it needs an accessible name but is not one of
        // the expected focus stops.
        cadena << "Paneles";
        for (const QString& nombre : cadena) {
            QVERIFY2(!v.Control(nombre.toLatin1().constData())->accessibleName().isEmpty(),
                     qPrintable(nombre));
        }
        // The panel was made when its tab was first shown.
        QVERIFY(panel_hecho_);
        v.ventana->close();
    }

private:
    // Adds a panel through a function that builds it on demand and records the moment in
    // panel_hecho_. Merely adding the panel must not call it.
    void Agregar_Panel_De_Prueba(Ventana_Analisis& ventana)
    {
        panel_hecho_ = false;
        ventana.Agregar_Panel(
            [this]() -> QWidget* {
                panel_hecho_ = true;
                return new QLabel(QStringLiteral("panel"));
            },
            QStringLiteral("Prueba"));
        // On failure QVERIFY returns from this helper only; the calling test is marked as failed
        // but goes on.
        QVERIFY(!panel_hecho_);
    }

    bool panel_hecho_ = false;
};

QTEST_MAIN(Prueba_Analisis)
#include "tst_analisis.moc"
