// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes, while it lives, the addresses the program asks the desktop shell to open.
class Receptor_Direcciones final : public QObject
{
    Q_OBJECT

public:
    Receptor_Direcciones()
    {
        for (const char* esquema : {"mailto", "https", "http"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abrir");
        }
    }
    ~Receptor_Direcciones() override
    {
        for (const char* esquema : {"mailto", "https", "http"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
        }
    }

    QStringList pedidas;

public slots:
    void abrir(const QUrl& direccion) { pedidas << direccion.toString(); }
};
