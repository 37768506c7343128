/*
 * Builds the version text from the three version number macros.
 */
#include "app/Product.h"

QString versionText()
{
    return QStringLiteral("%1.%2%3").arg(TALLYROLL_VERSION_MAJOR).arg(TALLYROLL_VERSION_MINOR).arg(TALLYROLL_VERSION_PATCH);
}
