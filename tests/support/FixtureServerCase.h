// The base of a test case whose requests all go to one fixture server.
#pragma once

#include "support/FixtureServer.h"
#include "web/Network.h"

#include <QObject>
#include <memory>

namespace testing {

/// Starts the fixture server and shortens the wait limits before the first test, forgets the
/// server's fixtures before every test, and stops it after the last. A case that needs more in
/// these steps declares its own and calls these first.
class FixtureServerCase : public QObject {
    Q_OBJECT

public:
    explicit FixtureServerCase(const web::WaitLimits& limits);

protected:
    FixtureServer& server() { return *m_server; }
    const FixtureServer& server() const { return *m_server; }

protected Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

private:
    web::WaitLimits m_limits;
    std::unique_ptr<FixtureServer> m_server;
};

} // namespace testing
