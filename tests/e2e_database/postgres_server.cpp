#include "e2e_database/postgres_server.h"

#include <netinet/in.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tessaron::e2e {

namespace {

int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The newest server of the postgresql package: /usr/lib/postgresql/<version>/bin.
std::string ServerBinaries() {
    std::string best;
    int bestVersion = -1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        const std::string name = entry.path().filename().string();
        const int version = std::atoi(name.c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb")) {
            bestVersion = version;
            best = (entry.path() / "bin").string();
        }
    }
    return best;
}

}  // namespace

PostgresServer::PostgresServer(const std::string& password)
    : bin_(ServerBinaries()), port_(FreeLoopbackPort()) {
    if (bin_.empty()) {
        problem_ = "no PostgreSQL server is installed (Debian package postgresql)";
        return;
    }
    if (!madeFolder_.Made()) {
        problem_ = "cannot make a folder for the server";
        return;
    }
    folder_ = madeFolder_.Name();
    if (::geteuid() == 0) {
        const passwd* account = ::getpwnam("postgres");
        if (!account) account = ::getpwnam("nobody");
        if (!account || ::chown(folder_.c_str(), account->pw_uid, account->pw_gid) != 0) {
            problem_ = "no user other than root to run the server as";
            return;
        }
        user_ = account->pw_name;
    }
    const std::string pwfile = folder_ + "/superuser-password";
    std::vector<std::string> initdb = {
        bin_ + "/initdb", "-D",        folder_ + "/data",   "-U", "tessaron", "-E", "UTF8",
        "--no-locale",    "--no-sync", "--auth-local=trust"};
    if (password.empty()) {
        initdb.push_back("--auth-host=trust");
    } else {
        std::ofstream(pwfile) << password << "\n";
        if (!user_.empty()) {
            const passwd* account = ::getpwnam(user_.c_str());
            if (::chown(pwfile.c_str(), account->pw_uid, account->pw_gid) != 0)
                problem_ = "cannot hand over the password";
        }
        initdb.insert(initdb.end(), {"--auth-host=scram-sha-256", "--pwfile=" + pwfile});
    }
    std::string output;
    if (!Run(initdb, output)) problem_ = "initdb failed: " + output;
    std::filesystem::remove(pwfile);
    if (problem_.empty()) Start();
}

PostgresServer::~PostgresServer() {
    if (running_) {
        std::string output;
        Run({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-m", "immediate", "-w", "stop"}, output);
    }
}

bool PostgresServer::Run(const std::vector<std::string>& command, std::string& output) {
    QStringList args;
    QString program = QString::fromStdString(command.front());
    if (!user_.empty()) {
        args << "-u" << QString::fromStdString(user_) << "--" << program;
        program = "runuser";
    }
    for (size_t i = 1; i < command.size(); ++i) args << QString::fromStdString(command[i]);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QString::fromStdString(folder_));
    process.start(program, args);
    const bool done = process.waitForFinished(120000);
    output = process.readAll().toStdString();
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PostgresServer::Start() {
    std::string output;
    const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=20";
    running_ = Run({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-l", folder_ + "/server.log", "-w", "-t",
                    "60", "-o", options, "start"},
                   output);
    if (!running_) problem_ = "the server did not start: " + output;
    return running_;
}

bool PostgresServer::Stop() {
    std::string output;
    const bool stopped = Run({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-m", "fast", "-w", "stop"}, output);
    if (stopped) running_ = false;
    return stopped;
}

std::string PostgresServer::Url() const {
    return "postgresql://tessaron@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

std::vector<std::string> PostgresServer::Query(const std::string& sql) {
    const std::string port = std::to_string(port_);
    const char* keys[] = {"host", "port", "user", "dbname", nullptr};
    const char* values[] = {folder_.c_str(), port.c_str(), "tessaron", "postgres", nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    std::vector<std::string> rows;
    if (PQstatus(conn) != CONNECTION_OK) {
        rows.push_back(std::string("ERROR: ") + PQerrorMessage(conn));
        PQfinish(conn);
        return rows;
    }
    PGresult* result = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_TUPLES_OK) {
        for (int r = 0; r < PQntuples(result); ++r) {
            std::string row;
            for (int c = 0; c < PQnfields(result); ++c) {
                if (c > 0) row += '|';
                row += PQgetisnull(result, r, c) ? "NULL" : PQgetvalue(result, r, c);
            }
            rows.push_back(row);
        }
    } else if (status != PGRES_COMMAND_OK) {
        rows.push_back(std::string("ERROR: ") + PQresultErrorMessage(result));
    }
    PQclear(result);
    PQfinish(conn);
    return rows;
}

}  // namespace tessaron::e2e
