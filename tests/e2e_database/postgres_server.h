// A PostgreSQL server of the test's own: initdb and pg_ctl of the postgresql package in a
// temporary folder, on a free loopback port, run as a user other than root (the server
// refuses root: as root the tests run it as "postgres", or "nobody"). Its superuser is
// "tessaron"; TCP logins need `password` when one is given, the test's own queries go
// through the folder's socket without one.
#pragma once

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tessaron::e2e {

class PostgresServer {
public:
    explicit PostgresServer(const std::string& password = {});
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Empty when the server is up; otherwise why not.
    const std::string& Problem() const { return problem_; }
    bool Start();  // waits until it takes connections
    bool Stop();   // a fast shutdown: the connections are cut
    int Port() const { return port_; }
    // postgresql://tessaron@127.0.0.1:PORT/postgres
    std::string Url() const;
    // Each row of a query, its columns joined by '|' (NULL as "NULL"); the error as one row
    // "ERROR: ..." on failure.
    std::vector<std::string> Query(const std::string& sql);

private:
    bool Run(const std::vector<std::string>& command, std::string& output);

    std::string bin_;
    // Removed once the server has stopped (members go after the destructor's body).
    test_support::TempFolder madeFolder_{"tessaron-pg"};
    std::string folder_;
    std::string user_;  // empty: the test's own
    int port_ = 0;
    std::string problem_;
    bool running_ = false;
};

}  // namespace tessaron::e2e
