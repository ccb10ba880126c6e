#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME and the XDG folders at a temporary folder so that no test touches the
// real home, and switches QStandardPaths to test mode. Lives for one test case.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString home() const { return m_home.path(); }
    bool isValid() const { return m_home.isValid(); }

    static QString fixturePath(const QString& name);

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
};
