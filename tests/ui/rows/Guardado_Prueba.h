// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <vector>

class TAdvStringGrid;

// What a grid's CSV save wrote: the file name the dialog was offered, the file's records (the
// captions first, then the rows) and the data package written beside it.
struct Csv_Guardado
{
    QString Inicial;
    std::vector<std::vector<std::string>> Registros;
    QString Paquete;
};

// Saves the grid through its own "Guardar como CSV…" action, the dialog answering with a file
// in a temporary folder, and reads the file back; no records when nothing was written.
Csv_Guardado Guardar_Y_Leer_Csv(TAdvStringGrid& grid);
