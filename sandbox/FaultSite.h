#pragma once
// The fault paths below /_fault/, answered on any host, for the program's fetcher tests.

#include "HttpTypes.h"

#include <QSet>

namespace sandbox {

class FaultSite {
public:
    static bool handles(const HttpRequest& request);
    HttpResponse answer(const HttpRequest& request);

private:
    QSet<QString> m_slowKeysSeen;
};

} // namespace sandbox
