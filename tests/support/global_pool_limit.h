#pragma once

#include <QThreadPool>

// Holds the global thread pool to a number of threads while it lives, as on a machine with
// fewer cores; 0 leaves the pool as it is. The pool's own number comes back at the end.
class GlobalPoolLimit {
public:
    explicit GlobalPoolLimit(int threads)
        : m_usual(QThreadPool::globalInstance()->maxThreadCount()) {
        if (threads > 0)
            QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~GlobalPoolLimit() { QThreadPool::globalInstance()->setMaxThreadCount(m_usual); }
    GlobalPoolLimit(const GlobalPoolLimit&) = delete;
    GlobalPoolLimit& operator=(const GlobalPoolLimit&) = delete;

private:
    int m_usual;
};
