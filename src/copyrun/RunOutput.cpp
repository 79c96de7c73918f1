// The files a copy run writes product by product: the upload file, the failure list with its
// reasons, and the record of the copied products that lets a stopped run go on.
#include "copyrun/RunOutput.h"

#include "copyrun/Log.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/TaobaoCsv.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace copyrun {

bool RunOutput::create(const RunFolders& folders, bool goOn) {
    const auto mode = goOn ? urls::UrlFileWriter::Mode::Append : urls::UrlFileWriter::Mode::Create;
    if (!m_failures.open(folders.failureList, mode)) {
        return failuresFailed();
    }
    // Without the reasons the run still has everything it must keep; the log says why.
    static_cast<void>(m_reasons.open(folders.reasonsFile, mode));
    // Without the record a stopped run cannot go on, but this run's files are whole.
    static_cast<void>(m_copied.open(folders.copiedList, mode));
    m_csvPath = folders.csvPath;
    if (goOn) {
        return m_upload.openToAppend(m_csvPath) || uploadFailed();
    }
    const bool paipai = m_options.outputFormat == app::OutputFormat::Paipai;
    return (m_upload.create(m_csvPath) &&
            (paipai ? WritePaipaiHeader(m_upload) : WriteTaobaoHeader(m_upload))) ||
           uploadFailed();
}

bool RunOutput::writeProduct(const QString& id, const Product& product,
                             const QStringList& pictureExtensions) {
    const qint64 rowStart = m_upload.size();
    const bool written =
        m_options.outputFormat == app::OutputFormat::Paipai
            ? WritePaipaiRow(m_upload, product.cells, product.titleFolderName, pictureExtensions)
            : WriteTaobaoRow(m_upload, product.cells, m_options);
    if (!written) {
        static_cast<void>(m_upload.cutBackTo(rowStart)); // logged; the message names the file
        return uploadFailed();
    }
    static_cast<void>(m_copied.writeLine(urls::UrlFileLine(id))); // logged when it fails
    return true;
}

bool RunOutput::writeFailure(const QString& id, const QString& reason) {
    const QString line = urls::UrlFileLine(id);
    if (!m_failures.writeLine(line)) {
        return failuresFailed();
    }
    static_cast<void>(m_reasons.writeLine(line + u'\t' + reason));
    return true;
}

QString RunOutput::failedPath() const {
    return QDir::toNativeSeparators(m_failedPath);
}

void RunOutput::close() {
    m_upload.close();
    m_failures.close();
    m_reasons.close();
    m_copied.close();
}

bool RunOutput::uploadFailed() {
    return fail(m_csvPath, m_upload.errorString());
}

bool RunOutput::failuresFailed() {
    return fail(m_failures.path(), m_failures.errorString());
}

bool RunOutput::fail(const QString& path, const QString& reason) {
    m_failedPath = path;
    m_failure = reason;
    qCWarning(lcCopyrun).noquote() << "could not write" << path << "-" << reason;
    return false;
}

} // namespace copyrun
