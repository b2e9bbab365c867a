// One generated region stored in the embedded file and on the server: everything the program
// derives from it must come out the same on both engines, to the bit and to the order.
#include "DatabaseContents.h"
#include "RegionGenerator.h"
#include "TempProgramFolder.h"
#include "TestBackend.h"
#include "domain/consistency/ConsistencyCheck.h"
#include "domain/correction/CorrectionList.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramSettings.h"
#include "domain/db/Schema.h"
#include "domain/UserError.h"
#include "domain/exchange/SendData.h"
#include "domain/service/StatusReport.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsExport.h"
#include "domain/totals/TotalsLog.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");
const QString kYear = QStringLiteral("2026");
// Two years, so that every scope by year is exercised; Table 5's scores carry decimals and the
// farms cycle through categories 11, 12 and 21 to 24.
const GeneratedRegion kGenerated{56, 2025, 2, 2000};
const QDateTime kSent(QDate(2026, 11, 3), QTime(18, 40));

// Names whose order and case-blind equality differ between collations: capital and small, Е and Ё.
const QStringList kDistrictNames = {QStringLiteral("ёлкинский"), QStringLiteral("Ёлкинский"),
                                    QStringLiteral("елкинский"), QStringLiteral("Елкинский"),
                                    QStringLiteral("д'Артаньянов")};

// A value with its type, numbers by their bits: two engines agree on a value only when these agree.
QString typed(const QVariant& v) {
    if (v.isNull())
        return QStringLiteral("null");
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        quint64 raw;
        std::memcpy(&raw, &d, sizeof raw);
        return QStringLiteral("real %1").arg(raw, 16, 16, QLatin1Char('0'));
    }
    return QStringLiteral("%1 %2").arg(QLatin1String(v.metaType().name()), v.toString());
}

using Rows = QList<QStringList>;

Rows typedRows(const QList<QVariantList>& rows) {
    Rows out;
    for (const QVariantList& row : rows) {
        QStringList& cells = out.emplace_back();
        for (const QVariant& v : row)
            cells << typed(v);
    }
    return out;
}

Rows typedRows(const SqlResult& result) {
    QList<QVariantList> rows;
    for (const SqlRow& row : result) {
        QVariantList& values = rows.emplace_back();
        for (int i = 0; i < row.fieldCount(); ++i)
            values << row.value(i);
    }
    return typedRows(rows);
}

// The first row where the two sides part, or success: a whole listing of thousands of rows would
// bury the difference.
::testing::AssertionResult sameRows(const Rows& file, const Rows& server) {
    for (qsizetype i = 0; i < std::min(file.size(), server.size()); ++i)
        if (file.at(i) != server.at(i))
            return ::testing::AssertionFailure() << "row " << i << ": file [" << file.at(i).join(u'|').toStdString()
                                                 << "], server [" << server.at(i).join(u'|').toStdString() << "]";
    if (file.size() != server.size())
        return ::testing::AssertionFailure() << file.size() << " rows in the file, " << server.size()
                                             << " on the server";
    return ::testing::AssertionSuccess();
}

class CollectedLog : public TotalsLog {
public:
    void logLine(const QString& line) override { lines << line; }
    QStringList lines;
};

// A program folder of one engine holding the generated region, with the settings made.
struct EngineFolder : TempProgramFolder {
    explicit EngineFolder(bool server) : TempProgramFolder(server) {
        SqlEngine& db = this->db();
        db.transaction([&] {
            addRegionNames(db, kGenerated);
            for (int t = 1; t <= Schema::kReportTableCount; ++t)
                fillRegionTable(db, t, kGenerated);
            for (int i = 0; i < kDistrictNames.size(); ++i)
                db.execute(QStringLiteral("UPDATE kodra SET im=? WHERE kodr=56 AND kodraj=?"),
                           {kDistrictNames.at(i), i + 2});
        });
        if (const auto refused = saveProgramSettings(data(), kRegion, kYear))
            throw std::runtime_error(refused->toStdString());
    }
};

// Filling both engines costs seconds, so the suite fills them once; the cases only read, except
// the totals (computed once here) and sending (last, in its own case).
class EngineParityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!testOnServer() || testCluster().isEmpty())
            return;
        file = new EngineFolder(false);
        server = new EngineFolder(true);
        for (EngineFolder* side : {file, server}) {
            CollectedLog& log = side == file ? fileLog : serverLog;
            computeRegionalTotals(side->db(), kRegion, kYear, log);
        }
    }
    static void TearDownTestSuite() {
        delete server;
        delete file;
        server = file = nullptr;
    }
    void SetUp() override {
        if (!testOnServer())
            GTEST_SKIP() << "The engines are compared in the server run (the _pg program)";
        if (testCluster().isEmpty())
            GTEST_SKIP() << "PostgreSQL run skipped: no test cluster (run through scripts/pg-test-cluster.sh)";
    }

    // The same statement's rows on both engines, each value typed.
    static ::testing::AssertionResult sameSelect(const QString& sql, const QVariantList& params = {}) {
        return sameRows(typedRows(file->db().select(sql, params)), typedRows(server->db().select(sql, params)));
    }

    static inline EngineFolder* file = nullptr;
    static inline EngineFolder* server = nullptr;
    static inline CollectedLog fileLog, serverLog;
};

TEST_F(EngineParityTest, TotalTablesHoldTheSameBits) {
    EXPECT_EQ(fileLog.lines, serverLog.lines);
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const QString columns = (Schema::dataColumns(t) + Schema::titleColumns()).join(u',');
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 ORDER BY oblm,godm,kkhm,porm").arg(columns, Schema::totalsTable(t));
        EXPECT_GT(file->db().select(sql).size(), 0) << "stmjs" << t;
        EXPECT_TRUE(sameSelect(sql)) << "stmjs" << t;
    }
}

// The workbook the save button writes, cell by cell: values by their bits, texts, formats.
TEST_F(EngineParityTest, TotalsWorkbookIsTheSame) {
    Rows cells[2];
    for (int side = 0; side < 2; ++side) {
        CollectedLog log;
        const Workbook book = buildTotalsWorkbook((side ? server : file)->db(), kRegion, kYear, log);
        for (int s = 0; s < book.sheetCount(); ++s)
            book.sheetAt(s).forEachCell([&](CellAddress a, const CellValue& value, FormatId format) {
                cells[side] << QStringList{book.sheetAt(s).name(), QString::number(a.row), QString::number(a.column),
                                           value.isNumber() ? typed(value.number()) : value.text(),
                                           QString::number(format)};
            });
    }
    EXPECT_GT(cells[0].size(), 1000);
    EXPECT_TRUE(sameRows(cells[0], cells[1]));
}

TEST_F(EngineParityTest, StatusReportIsTheSame) {
    for (const QString& region : {kRegion, kAllRegionsName}) {
        Rows rows[2];
        for (int side = 0; side < 2; ++side) {
            SqlEngine& db = (side ? server : file)->db();
            ASSERT_EQ(buildStatusReport(db, region, kYear), std::nullopt);
            rows[side] = typedRows(statusReportRows(db));
            for (const QStringList& line : statusReportLines(db))
                rows[side] << line;
        }
        EXPECT_EQ(rows[0].size(), 2 * kGenerated.titlesPerYear) << region.toStdString();
        EXPECT_TRUE(sameRows(rows[0], rows[1])) << region.toStdString();
    }
}

// The list order follows the names (capital before small, Ё apart from Е, as the file orders
// them); a filter compares names without regard to case, Cyrillic included.
TEST_F(EngineParityTest, CorrectionListsHaveTheSameOrder) {
    const CorrectionFilter filters[] = {{}, {QStringLiteral("ЁЛКИНСКИЙ"), {}}, {QStringLiteral("д'артаньянов"), {}}};
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        for (const CorrectionFilter& filter : filters) {
            Rows rows[2];
            for (int side = 0; side < 2; ++side)
                for (const NamedTitle& n : correctionList((side ? server : file)->db(), t, filter))
                    rows[side] << QStringList{n.region,      n.district,    n.farm,        n.category,
                                              n.breed,       n.title.oblm,  n.title.rnm,   n.title.khm,
                                              n.title.kkhm,  n.title.porm,  n.title.godm};
            EXPECT_FALSE(rows[0].isEmpty()) << "table " << t << " " << filter.district.toStdString();
            EXPECT_TRUE(sameRows(rows[0], rows[1])) << "table " << t << " " << filter.district.toStdString();
        }
}

TEST_F(EngineParityTest, ConsistencyReportIsTheSame) {
    for (const QString& region : {QStringLiteral("56"), QString()}) {
        Rows rows[2];
        int checked[2] = {};
        for (int side = 0; side < 2; ++side) {
            const ConsistencyReport report = checkConsistency((side ? server : file)->db(), region, kYear);
            checked[side] = int(report.titleCount());
            for (const ConsistencyFinding& f : report.findings)
                rows[side] << findingTexts(report, f) + QStringList{QString::number(f.leftTable), QString::number(f.rightTable),
                                                            QString::number(f.tableToCorrect)};
        }
        EXPECT_EQ(checked[0], kGenerated.titlesPerYear);
        EXPECT_EQ(checked[1], checked[0]);
        EXPECT_FALSE(rows[0].isEmpty());
        EXPECT_TRUE(sameRows(rows[0], rows[1])) << "region «" << region.toStdString() << "»";
    }
}

// Sending last: it marks the rows sent. Each exchange file is read back table by table, every
// cell with the type the file stores it as.
TEST_F(EngineParityTest, ExchangeFilesMatchCellByCell) {
    const SendReport fromFile = sendData(file->data(), kSent);
    SendReport fromServer;
    try {
        fromServer = sendData(server->data(), kSent);
    } catch (const UserError& e) {
        if (e.text().contains(QStringLiteral("только с файлом базы данных")))
            GTEST_SKIP() << "Sending from a server is not built yet: " << e.text().toStdString();
        throw;
    }
    EXPECT_EQ(fromFile.lines.mid(0, fromFile.lines.size() - 1), fromServer.lines.mid(0, fromServer.lines.size() - 1));
    const DatabaseContents sent[2] = {contentsOfFile(fromFile.file), contentsOfFile(fromServer.file)};
    EXPECT_EQ(sent[0].keys(), sent[1].keys());
    for (const QString& table : sent[0].keys()) {
        EXPECT_FALSE(table.startsWith(u"tmjs") && sent[0].value(table).isEmpty()) << table.toStdString();
        EXPECT_TRUE(sameRows(typedRows(sent[0].value(table)), typedRows(sent[1].value(table)))) << table.toStdString();
    }
}

} // namespace
