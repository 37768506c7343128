/*
 * Holds the one set of services, built on first use, and reports an unavailable tool by its
 * caption without the "&" marks.
 */
#include "mainwindow/MainWindowServices.h"

#include "app/Product.h"
#include "platform/Prompter.h"

MainWindowServices& mainWindowServices()
{
    static MainWindowServices services;
    return services;
}

void toolNotAvailable(const QString& caption)
{
    QString name = caption;
    name.remove('&');
    prompter().inform(QStringLiteral("%1 is not available in this version.").arg(name), kProductTitle);
}
