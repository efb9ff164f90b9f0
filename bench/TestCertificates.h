#pragma once

// The test certificate authority a bench's local HTTPS server is signed by: the tests' one when
// VELMORA_TEST_CERT_DIR names it, else one made by the tests' script in the bench's scratch folder.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

// False, with the reason printed under the bench's name, when the script could not make one.
inline bool useTestCertificates(const QTemporaryDir &scratch, const char *makeTestEnv, const char *bench)
{
    if (!qEnvironmentVariableIsEmpty("VELMORA_TEST_CERT_DIR"))
        return true;
    const QString root = scratch.filePath(QStringLiteral("env"));
    if (QProcess::execute(QString::fromLocal8Bit(makeTestEnv), {root}) != 0) {
        std::fprintf(stderr, "%s: could not make the test certificates\n", bench);
        return false;
    }
    qputenv("VELMORA_TEST_CERT_DIR", QDir(root).filePath(QStringLiteral("certs")).toLocal8Bit());
    return true;
}

} // namespace bench
