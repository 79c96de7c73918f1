// The base of a test case whose requests all go to one fixture server.
#include "support/FixtureServerCase.h"

#include <QTest>

namespace testing {

FixtureServerCase::FixtureServerCase(const web::WaitLimits& limits) : m_limits(limits) {}

void FixtureServerCase::initTestCase() {
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->started());
    web::SetWaitLimits(m_limits);
}

void FixtureServerCase::cleanupTestCase() {
    m_server.reset();
}

void FixtureServerCase::init() {
    m_server->clear();
}

} // namespace testing
