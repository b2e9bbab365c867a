#include "DatabaseContents.h"
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/service/Restore.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace {

// Values an engine or a conversion on the way tends to change: decimals without an exact double,
// a negative zero, the ends of the double range, an empty text beside a missing one, an apostrophe.
void storeAwkwardValues(SqlEngine& db) {
    storeFarmRow(db, 5, FarmTitle{},
                 {{"tm501", 0.1}, {"tm502", 75.3}, {"tm503", -0.0}, {"tm504", 333.333333333333},
                  {"tm505", 9007199254740992.0}, {"tm506", 1e-300}, {"tm507", DBL_MAX}, {"tm508", 450}});
    const QString district = QStringLiteral("INSERT INTO kodra (kodr, kodraj, im, send, datesend) VALUES (?,?,?,?,?)");
    db.execute(district, {56, 70, QStringLiteral("д'Артаньян"), true, QStringLiteral("")});
    db.execute(district, {56, 71, QStringLiteral(""), false, QVariant()});
}

TEST(ArchiveRoundTripTest, AnArchiveRestoresOnEitherEngineWithEveryValueToTheBit) {
    TempProgramFolder home;
    home.addDemoFarms();
    storeAwkwardValues(home.db());
    const DatabaseContents stored = contentsOf(home.db());
    const SqlRow scores = home.db().select("SELECT tm501, tm502, tm503 FROM tmjs5").first();
    EXPECT_EQ(scores.value(0), QVariant(0.1));
    EXPECT_EQ(scores.value(1), QVariant(75.3));
    EXPECT_EQ(scores.value(2), QVariant(qlonglong(0))) << "a whole number, as the file's NUMERIC column keeps it";
    EXPECT_EQ(home.db().select("SELECT kodraj FROM kodra WHERE datesend IS NULL").size(), 1);
    EXPECT_EQ(home.db().select("SELECT kodraj FROM kodra WHERE datesend = '' AND kodraj = 70").size(), 1);

    const QString archive = makeArchiveCopy(home.data());
    EXPECT_EQ(firstDifference(contentsOfFile(archive), stored), QString()) << "the archive itself";

    for (const bool server : {false, true}) {
        if (server && testCluster().isEmpty())
            continue; // no cluster was started: the file's run checks the file
        SCOPED_TRACE(server ? "restored on a server" : "restored on a file");
        TempProgramFolder target(server); // another installation to restore into
        restoreDatabase(target.data(), archive);
        EXPECT_EQ(firstDifference(contentsOf(target.db()), stored), QString());
    }
}

} // namespace
