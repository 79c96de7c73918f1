// What a copy run checks before it starts.
#include "copyrun/RunStart.h"

#include "app/OptionChecks.h"

namespace copyrun {

QString StartRefusal(int entries, const QString& csvPath) {
    return entries == 0 ? EmptyListMessage.toString() : app::CsvPathProblem(csvPath);
}

} // namespace copyrun
