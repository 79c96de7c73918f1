// What the progress line and the closing message say when a copy run ends or stops.
#pragma once

#include "app/Frontend.h"
#include "copyrun/CopyRun.h"
#include "copyrun/RunOutput.h"

namespace copyrun {

/// The end of a run that handled every entry.
void ShowEnd(const CopyRunSummary& summary, app::Frontend& frontend);

/// The end of a run that stopped: by the user, at JD's verification page, or at a failed write
/// (whose file and reason output holds).
void ShowStop(const CopyRunSummary& summary, const RunOutput& output, app::Frontend& frontend);

} // namespace copyrun
