// The real dialog service's "open with the system viewer" on a desktop of
// freedesktop tools: it says no when there is no opener or no program for the
// file's type, and hands the file to xdg-open otherwise. The desktop is
// played by small scripts on a PATH of their own.
#include "widgets/message_box_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SystemViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        caminho = qgetenv("PATH");
        qputenv("PATH", pasta.path().toLocal8Bit());
        manual = pasta.filePath(QStringLiteral("Quantivo.pdf"));
        QFile f(manual);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    void TearDown() override { qputenv("PATH", caminho); }

    // A script named `nome` in the PATH's only folder.
    void programa(const char* nome, const QByteArray& corpo)
    {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + corpo + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // What the fake xdg-open was given, once it has run.
    QString aberto() const
    {
        QFile f(pasta.filePath(QStringLiteral("aberto")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
    }

    QTemporaryDir pasta;
    QByteArray caminho;
    QString manual;
    widgets::MessageBoxDialogs dialogos;
};

TEST_F(SystemViewer, NoProgramForPdfFilesIsAFailure)
{
    programa("xdg-open", "echo \"$1\" > " + pasta.filePath(QStringLiteral("aberto")).toLocal8Bit());
    // The desktop's list has no default for the type: xdg-mime prints nothing.
    programa("xdg-mime", "exit 0");
    EXPECT_FALSE(dialogos.openWithSystemViewer(manual));
    QTest::qWait(200);
    EXPECT_EQ(aberto(), QString()) << "nothing was started";
}

TEST_F(SystemViewer, AViewerForPdfFilesGetsTheFile)
{
    programa("xdg-open", "echo \"$1\" > " + pasta.filePath(QStringLiteral("aberto")).toLocal8Bit());
    programa("xdg-mime", "[ \"$1 $2 $3\" = \"query default application/pdf\" ] && echo evince.desktop");
    EXPECT_TRUE(dialogos.openWithSystemViewer(manual));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !aberto().isEmpty(); }, 5000));
    EXPECT_EQ(aberto(), manual);
}

TEST_F(SystemViewer, NoOpenerAtAllIsAFailure)
{
    // Neither xdg-open nor any browser on the PATH.
    EXPECT_FALSE(dialogos.openWithSystemViewer(manual));
}

} // namespace
