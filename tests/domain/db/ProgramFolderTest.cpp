#include "SourceFiles.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/ReferenceData.h"
#include "domain/UserError.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A start with nothing to tell and no copies in arch to offer.
StartDialog quietStart() {
    return {[](const QString&) {}, [](const QString&, const QString&) { return false; }, {}};
}

const QString kBuiltIn = QLatin1String(ReferenceData::kBuiltIn);

// A program tree as installing makes it: root/bin for the executable, root/share/stavor for the
// shipped data (the executable itself is not needed to find either).
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(bin());
        qputenv("XDG_DATA_HOME", root.filePath("user-data").toUtf8());
        qunsetenv("STAVOR_HOME");
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QString bin() const { return root.filePath("bin"); }
    QString shipped() const { return root.filePath("share/stavor"); }
    ProgramPlace install() const {
        QDir().mkpath(shipped());
        return locateProgram(bin(), "../share/stavor");
    }

    QTemporaryDir root;
};

TEST_F(ProgramFolderTest, HomeArgumentThenEnvironmentThenExecutableFolder) {
    const ProgramPlace built = locateProgram(bin(), "../share/stavor");
    EXPECT_FALSE(built.installed());
    EXPECT_EQ(built.dataFolder, kBuiltIn);
    qputenv("STAVOR_HOME", "/tmp/from-env");
    EXPECT_EQ(resolveProgramFolder("/tmp/from-arg", built), "/tmp/from-arg");
    EXPECT_EQ(resolveProgramFolder("", built), "/tmp/from-env");
    qunsetenv("STAVOR_HOME");
    EXPECT_EQ(resolveProgramFolder("", built), bin());
}

// Even where it could write there (run by the administrator), an installed program keeps its
// database in the user's data folder, the same one for the windows and the commands.
TEST_F(ProgramFolderTest, InstalledProgramKeepsItsFolderInTheUsersDataFolder) {
    const ProgramPlace installed = install();
    EXPECT_TRUE(installed.installed());
    EXPECT_EQ(installed.dataFolder, QDir::cleanPath(shipped()));
    EXPECT_EQ(resolveProgramFolder("", installed), root.filePath("user-data/stavor"));
    EXPECT_EQ(resolveProgramFolder(root.filePath("mine"), installed), root.filePath("mine"));
}

// The office may put its official lists where the installed program's data lies: a new database
// takes them (and the demo farms) from there, and a missing list is told with its file.
TEST_F(ProgramFolderTest, InstalledProgramReadsItsShippedData) {
    const ProgramPlace installed = install();
    writeFileBytes(QDir(shipped()).filePath("reference_books.json"),
                   R"({"spobl": {"columns": ["kod", "kodb", "im"], "rows": [[99, "", "Проверочная область"]]}})");
    writeFileBytes(QDir(shipped()).filePath("demo_farms.json"),
                   R"({"region": 99, "year": "2030", "kodra": {"columns": ["kodr", "kodraj", "im"],
                       "rows": [[99, 1, "Проверочный"]]}})");
    const auto data = openProgramFolder(root.filePath("folder"), installed.dataFolder, true, quietStart());
    EXPECT_EQ(data->regionNames(), QStringList{"Проверочная область"});
    EXPECT_EQ(data->districtNames("Проверочная область"), QStringList{"Проверочный"});
    EXPECT_EQ(data->settings()->year, "2030");

    QDir(shipped()).remove("reference_books.json");
    try {
        openProgramFolder(root.filePath("other"), installed.dataFolder, false, quietStart());
        FAIL() << "a database was made without reference books";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.text().contains(QDir(shipped()).filePath("reference_books.json")));
    }
}

} // namespace
