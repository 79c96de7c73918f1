// Keeps a product list in step with a copy that a command changes on another thread.
#pragma once

#include <QMetaObject>
#include <array>

namespace urls {

class UrlList;

/// While it lives, every change made to source, on source's thread, reaches target on target's
/// thread as queued calls in the order they were made: added entries, selections and resets
/// (the changes a command makes). Target must not change otherwise meanwhile; calls that arrive
/// after target is gone are dropped.
class UrlListMirror {
public:
    UrlListMirror(UrlList& source, UrlList& target);
    ~UrlListMirror();
    UrlListMirror(const UrlListMirror&) = delete;
    UrlListMirror& operator=(const UrlListMirror&) = delete;

private:
    std::array<QMetaObject::Connection, 3> m_connections;
};

} // namespace urls
