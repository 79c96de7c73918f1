// Where a copy run puts its files: the upload file's folder, the picture folder and the
// failure list.
#include "copyrun/RunFolders.h"

#include "images/PictureFileName.h"
#include "web/Paths.h"

using namespace Qt::StringLiterals;

namespace copyrun {

RunFolders RunFoldersFor(const QString& csvPath) {
    RunFolders folders;
    const qsizetype separator = std::max(csvPath.lastIndexOf(u'\\'), csvPath.lastIndexOf(u'/'));
    if (separator > 0) {
        folders.csvFolder = csvPath.left(separator);
    } else if (separator == 0) {
        folders.csvFolder = csvPath.left(1); // the file system root
    } else {
        const QString programFolder = web::ProgramFolder();
        folders.csvFolder = programFolder.size() < 4 ? programFolder.left(2) : programFolder;
    }
    folders.pictureFolderName = images::PictureFileName(csvPath, images::PictureNameForm::BaseName);
    folders.pictureFolder = web::JoinPath(folders.csvFolder, folders.pictureFolderName);
    folders.failureList = web::JoinPath(folders.pictureFolder, u"未下载成功的商品网址.txt"_s);
    return folders;
}

} // namespace copyrun
