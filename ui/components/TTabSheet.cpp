#include "TTabSheet.h"

TTabSheet::TTabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
}
