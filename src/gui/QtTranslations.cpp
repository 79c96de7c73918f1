// Qt's own texts in the windows in Chinese.
#include "gui/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace gui {

// The folder beside the program is tried first, so a translation shipped with the build wins over
// the system's Qt one.
bool InstallQtTranslations(QCoreApplication& application) {
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // Parented to application, so a translator that gets installed lives as long as it; one that
    // no folder could load is deleted below.
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(u"qtbase_zh_CN"_s, folder)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

} // namespace gui
