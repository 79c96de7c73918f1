#pragma once
// A small seeded generator (SplitMix64): the same seed gives the same catalogue on every system.

#include <QList>
#include <QtGlobal>

namespace sandbox {

class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}

    quint64 next() {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to bound - 1.
    int below(int bound) { return int(next() % quint64(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const QList<T>& list) {
        return list[below(int(list.size()))];
    }

private:
    quint64 m_state;
};

} // namespace sandbox
