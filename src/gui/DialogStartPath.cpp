// Where the file dialogs open.
#include "gui/DialogStartPath.h"

#include "web/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace gui {

QString DialogStartPath(const QString& suggestedName) {
    // Trimmed first, so a full path typed with surrounding blanks still counts as absolute.
    const QFileInfo suggested(suggestedName.trimmed());
    if (suggested.isAbsolute() && suggested.absoluteDir().exists()) {
        return suggested.filePath();
    }
    // A relative name such as "out.csv", or a full path into a missing folder, keeps only its file
    // name and opens in the program folder.
    const QString fileName = suggested.fileName();
    return fileName.isEmpty() ? web::ProgramFolder()
                              : web::JoinPath(web::ProgramFolder(), fileName);
}

} // namespace gui
