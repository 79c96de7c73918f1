// The files a copy run writes product by product: the upload file, the failure list with its
// reasons, and the record of the copied products that lets a stopped run go on.
#pragma once

#include "app/RunOptions.h"
#include "copyrun/ProductAssembly.h"
#include "copyrun/RunFolders.h"
#include "copyrun/UploadFile.h"
#include "urls/UrlFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace copyrun {

/// After a failed write, failedPath() names the file and failure() says why.
class RunOutput {
public:
    explicit RunOutput(const app::RunOptions& options) : m_options(options) {}

    /// Creates the failure list with its reasons, the copied record, and the upload file with its
    /// byte order mark and header (so a run over an empty list leaves them too). False when one
    /// of them, the reasons aside, cannot be made.
    [[nodiscard]] bool create(const RunFolders& folders);

    /// Opens the files of an earlier run to append to; the upload file must exist. It keeps its
    /// header and the first copiedRows whole rows, those the copied record names: a row torn when
    /// the program was killed would merge with the next one, and a row whose product the record
    /// lacks would be copied twice. A header torn by a kill is written again. False, with the
    /// file left alone, when it is of another format, or holds rows while copiedRows is nothing
    /// (the record could not be read).
    [[nodiscard]] bool resume(const RunFolders& folders, std::optional<int> copiedRows);

    /// Writes the product's row and records it as copied; a row that cannot be written whole, or
    /// whose record cannot be written, is cut away again, so the file ends with its last whole
    /// recorded row.
    [[nodiscard]] bool writeProduct(const QString& id, const Product& product,
                                    const QStringList& pictureExtensions);

    /// The product's address in the failure list, with reason beside it in the reasons file.
    [[nodiscard]] bool writeFailure(const QString& id, const QString& reason);

    QString failedPath() const;
    QString failure() const { return m_failure; }

    void close();

private:
    bool openLists(const RunFolders& folders, urls::UrlFileWriter::Mode mode);
    bool createUpload();
    bool paipai() const;
    bool uploadFailed();
    bool failuresFailed();
    bool fail(const QString& path, const QString& reason);

    const app::RunOptions& m_options;
    QString m_csvPath;
    UploadFile m_upload;
    urls::UrlFileWriter m_failures;
    urls::UrlFileWriter m_reasons;
    urls::UrlFileWriter m_copied;
    QString m_failedPath;
    QString m_failure;
};

} // namespace copyrun
