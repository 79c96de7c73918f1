// The copy run: every entry of the product list becomes a line of the upload file, its pictures
// files beside it, or a line of the failure list.
#pragma once

#include "app/Frontend.h"
#include "app/RunOptions.h"
#include "copyrun/ReplacementList.h"
#include "copyrun/RunFolders.h"
#include "copyrun/RunStart.h"
#include "images/WatermarkSettings.h"
#include "shop/ApiCredentials.h"
#include "urls/UrlList.h"
#include "vendor/ParameterSlots.h"

#include <QImage>

namespace copyrun {

/// At most six picture downloads at once: as many connections as a browser keeps to one server.
inline constexpr int MaxConnections = 6;

/// Products in a row whose item page got no answer at all that stop a run: the network or JD is
/// out of reach. One dead product is the product's own fault and fails alone, and a shop may
/// hold two side by side; so many in a row are the network's.
inline constexpr int UnansweredProductsToStop = 5;

/// Everything a run reads besides the list: the options as they stand when it starts, the
/// vendor's parameters, the API key pair and the two settings windows' values.
struct CopyRunSettings {
    app::RunOptions options;
    vendor::VendorParameters vendor;
    shop::ApiCredentials credentials;
    ReplacementList replacements;
    images::WatermarkSettings watermark;
    /// The picture a picture watermark stamps, as the watermark window shows it; when null, the
    /// built-in mark or the file the watermark settings name.
    QImage watermarkPicture;
    /// Go on with an earlier run of the same upload file: the products it copied or listed as
    /// failed are skipped, and its files are appended to.
    bool resume = false;
    /// Picture downloads in flight at once; above 1 a product's page reads that do not wait for
    /// each other also go out together, and the next product's while its pictures download; 1
    /// keeps every request one after the other. The files and the progress numbers are the same
    /// whatever the number.
    int connections = 4;
};

/// Why a run did not start.
enum class NotStarted {
    No,           ///< it started
    CsvPath,      ///< the upload file's path was refused (the user was told why)
    FilesNotMade, ///< its files could not be made, or an earlier run's taken up
};

struct CopyRunSummary {
    bool started = false; ///< false when the path was refused or a file could not be created
    NotStarted notStarted = NotStarted::No;
    bool completed = false; ///< every entry was handled (no write failed, no stop)
    /// the user stopped the run after a product, JD blocked it or could not be reached
    bool stopped = false;
    bool blocked = false;     ///< JD answered with its login or verification page
    bool unreachable = false; ///< UnansweredProductsToStop item pages in a row got no answer
    int total = 0;
    int copied = 0; ///< rows in the upload file
    int failed = 0; ///< addresses in the failure list of products that failed
    /// Products a stop or a failed write left unhandled (the one in progress included when a
    /// write failed): after a stop in the remaining list, after a failed write in the failure list.
    int unhandled = 0;
    int unlisted = 0; ///< of those, how many their list would not take
    RunFolders folders;
    /// The last description picture the run loaded to mark, as it was written (marked when the
    /// mark fitted); null when the run marked none. The watermark window shows it.
    QImage lastMarkedPicture;
};

/// Runs over every entry of list, selecting each as it goes, and reports through frontend. The
/// upload file and the failure list are flushed after every product, so a run that dies keeps
/// every finished product. A write that fails stops the run: the upload file ends with its last
/// whole row and the products not handled go to the failure list. The user may stop the run
/// after any product (Frontend::stopRequested), and the run stops by itself when JD answers with
/// its login or verification page or UnansweredProductsToStop item pages in a row get no answer
/// at all; the products not handled (those without an answer included) then go to the remaining
/// list, and a run with resume set carries on where it stopped. A run that handles every product
/// removes the remaining list. An item page without an answer that is not followed by enough
/// others is a failure like any other. Copied and failed count the whole run, the earlier one
/// included.
CopyRunSummary CopyRun(urls::UrlList& list, const CopyRunSettings& settings,
                       app::Frontend& frontend);

} // namespace copyrun
