// Where a copy run puts its files: the upload file's folder, the picture folder and the
// failure list.
#include "copyrun/RunFolders.h"

#include "images/PictureFileName.h"
#include "web/Paths.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

// Absolute on this system, or a drive or network path as a Windows user types it.
bool IsAbsolutePath(const QString& path) {
    const bool drive = path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter();
    return drive || path.startsWith(u'\\') || QDir::isAbsolutePath(path);
}

} // namespace

RunFolders RunFoldersFor(const QString& path) {
    RunFolders folders;
    const bool hasFolder = path.contains(u'/') || path.contains(u'\\');
    const QString csvPath = QDir::toNativeSeparators(
        hasFolder && !IsAbsolutePath(path) ? QDir::current().absoluteFilePath(path) : path);
    const qsizetype separator = std::max(csvPath.lastIndexOf(u'\\'), csvPath.lastIndexOf(u'/'));
    if (separator > 0) {
        folders.csvFolder = csvPath.left(separator);
    } else if (separator == 0) {
        folders.csvFolder = csvPath.left(1); // the file system root
    } else {
        const QString programFolder = web::ProgramFolder();
        folders.csvFolder = programFolder.size() < 4 ? programFolder.left(2) : programFolder;
    }
    folders.csvPath = hasFolder ? csvPath : web::JoinPath(folders.csvFolder, csvPath);
    folders.pictureFolderName = images::PictureFileName(csvPath, images::PictureNameForm::BaseName);
    folders.pictureFolder = web::JoinPath(folders.csvFolder, folders.pictureFolderName);
    folders.failureList = web::JoinPath(folders.pictureFolder, u"未下载成功的商品网址.txt"_s);
    folders.reasonsFile = web::JoinPath(folders.pictureFolder, u"未下载成功的原因.txt"_s);
    folders.copiedList = web::JoinPath(folders.pictureFolder, u"已下载成功的商品网址.txt"_s);
    folders.remainingList = web::JoinPath(folders.pictureFolder, u"未处理的商品网址.txt"_s);
    return folders;
}

} // namespace copyrun
