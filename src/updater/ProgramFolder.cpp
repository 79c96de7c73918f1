// The files Parvel works on, in the folder it was started from.
#include "updater/ProgramFolder.h"

namespace updater {

QString InFolder(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) {
        return folder + name;
    }
    return folder + u'/' + name;
}

} // namespace updater
