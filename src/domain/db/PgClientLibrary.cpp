// The server's client library, libpq, with the TLS, Kerberos and LDAP libraries it brings, is
// loaded on the first connection text read or the first connection, not at every start of the
// program: the program calls these definitions of the libpq functions it uses, each of which
// calls the library's own, looked up on its first call. A libpq function the program starts to
// use needs its definition here (the link fails without one).
#include "domain/LoadedModule.h"
#include "domain/UserError.h"

#include <libpq-fe.h>
#include <type_traits>

namespace {

// Debian's libpq5.
constexpr char kLibrary[] = "libpq.so.5";

void* librarySymbol(const char* name) {
    const ModuleEntry entry = moduleEntry(kLibrary, name);
    if (!entry.address)
        throw UserError(QStringLiteral("Не удалось загрузить клиентскую библиотеку сервера баз данных %1 (%2).")
                            .arg(QLatin1String(kLibrary), entry.failure));
    return entry.address;
}

// The library's own function of the same name, found once.
template <auto& own> auto library(const char* name) {
    using Function = std::remove_reference_t<decltype(own)>;
    static Function* const address = reinterpret_cast<Function*>(librarySymbol(name));
    return address;
}

} // namespace

#define LIBPQ(function) library<function>(#function)

extern "C" {

PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values, int expandDbname) {
    return LIBPQ(PQconnectdbParams)(keywords, values, expandDbname);
}
void PQfinish(PGconn* conn) { LIBPQ(PQfinish)(conn); }
PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg) {
    return LIBPQ(PQconninfoParse)(conninfo, errmsg);
}
void PQconninfoFree(PQconninfoOption* options) { LIBPQ(PQconninfoFree)(options); }
ConnStatusType PQstatus(const PGconn* conn) { return LIBPQ(PQstatus)(conn); }
PGTransactionStatusType PQtransactionStatus(const PGconn* conn) { return LIBPQ(PQtransactionStatus)(conn); }
char* PQerrorMessage(const PGconn* conn) { return LIBPQ(PQerrorMessage)(conn); }
int PQconnectionNeedsPassword(const PGconn* conn) { return LIBPQ(PQconnectionNeedsPassword)(conn); }
PGresult* PQexec(PGconn* conn, const char* query) { return LIBPQ(PQexec)(conn, query); }
PGresult* PQprepare(PGconn* conn, const char* name, const char* query, int nParams, const Oid* paramTypes) {
    return LIBPQ(PQprepare)(conn, name, query, nParams, paramTypes);
}
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat) {
    return LIBPQ(PQexecParams)(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats,
                               resultFormat);
}
PGresult* PQexecPrepared(PGconn* conn, const char* name, int nParams, const char* const* paramValues,
                         const int* paramLengths, const int* paramFormats, int resultFormat) {
    return LIBPQ(PQexecPrepared)(conn, name, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}
int PQsendQueryPrepared(PGconn* conn, const char* name, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat) {
    return LIBPQ(PQsendQueryPrepared)(conn, name, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}
PGresult* PQgetResult(PGconn* conn) { return LIBPQ(PQgetResult)(conn); }
int PQenterPipelineMode(PGconn* conn) { return LIBPQ(PQenterPipelineMode)(conn); }
int PQexitPipelineMode(PGconn* conn) { return LIBPQ(PQexitPipelineMode)(conn); }
int PQpipelineSync(PGconn* conn) { return LIBPQ(PQpipelineSync)(conn); }
ExecStatusType PQresultStatus(const PGresult* res) { return LIBPQ(PQresultStatus)(res); }
char* PQresultErrorField(const PGresult* res, int fieldcode) { return LIBPQ(PQresultErrorField)(res, fieldcode); }
int PQntuples(const PGresult* res) { return LIBPQ(PQntuples)(res); }
int PQnfields(const PGresult* res) { return LIBPQ(PQnfields)(res); }
char* PQfname(const PGresult* res, int field) { return LIBPQ(PQfname)(res, field); }
Oid PQftype(const PGresult* res, int field) { return LIBPQ(PQftype)(res, field); }
char* PQcmdTuples(PGresult* res) { return LIBPQ(PQcmdTuples)(res); }
char* PQgetvalue(const PGresult* res, int row, int field) { return LIBPQ(PQgetvalue)(res, row, field); }
int PQgetlength(const PGresult* res, int row, int field) { return LIBPQ(PQgetlength)(res, row, field); }
int PQgetisnull(const PGresult* res, int row, int field) { return LIBPQ(PQgetisnull)(res, row, field); }
void PQclear(PGresult* res) { LIBPQ(PQclear)(res); }
void PQfreemem(void* ptr) { LIBPQ(PQfreemem)(ptr); }

} // extern "C"
