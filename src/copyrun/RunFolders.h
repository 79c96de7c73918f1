// Where a copy run puts its files: the upload file's folder, the picture folder and the
// failure list.
#pragma once

#include <QString>

namespace copyrun {

struct RunFolders {
    QString csvPath;           ///< the upload file, resolved once: every other path follows it
    QString csvFolder;         ///< the upload file's folder
    QString pictureFolderName; ///< the upload file's name without extension
    QString pictureFolder;     ///< csvFolder joined with pictureFolderName
    QString failureList;       ///< the failure list file in the picture folder
    QString reasonsFile;       ///< beside it: each failed address and why
    QString copiedList;        ///< beside it: the products whose rows are in the upload file
    QString remainingList;     ///< beside it: the products a stopped run did not handle
};

/// The folders of an upload file at csvPath, every path in the system's native form. A path
/// without a folder lies in the program folder (only the drive when that is a drive root); a
/// relative path with a folder lies below the working folder, as a command line means it.
RunFolders RunFoldersFor(const QString& csvPath);

} // namespace copyrun
