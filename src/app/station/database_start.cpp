#include "app/station/database_start.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "files/password_file.h"
#include "platform/database/postgres_database.h"
#include "platform/database/sqlite_database.h"
#include "transfer/database/database_settings.h"

namespace tessaron {

std::unique_ptr<DatabaseOutlet> StartDatabase(Application& app, const std::string& urlOverride,
                                              const std::string& topic, const DatabaseStartPorts& ports) {
    DatabaseSettings settings = LoadDatabaseSettings(app.Settings());
    if (!urlOverride.empty()) settings.Url = urlOverride;
    if (settings.Url.empty()) return nullptr;
    auto refuse = [&ports](const std::string& error) {
        if (ports.Report) ports.Report("Database: " + error + "; records are not written to a database");
        return nullptr;
    };

    std::string error;
    const DatabaseTarget target = ParseDatabaseUrl(settings.Url, error);
    if (!error.empty()) return refuse(error);
    DatabaseOutletSetup setup;
    setup.Table = TableFor(target, settings.Table, error);
    if (!error.empty()) return refuse(error);

    std::unique_ptr<ReadingDatabase> database;
    if (target.Kind == DatabaseKind::Sqlite) {
        database = std::make_unique<SqliteDatabase>(target.SqlitePath);
    } else {
        std::string password;
        if (!settings.PasswordFile.empty() && !ReadPasswordFile(settings.PasswordFile, password, error))
            return refuse(error);
        database = std::make_unique<PostgresDatabase>(target.PostgresUrl, password);
    }

    setup.Where = target.Where;
    setup.QueueLimit = static_cast<size_t>(settings.QueueLimit);
    setup.Source.Station = QSysInfo::machineHostName().toStdString();
    setup.Source.Topic = DatabaseText(topic);
    setup.Source.DecimalSeparator = app.DecimalSeparator();
    setup.RunStart = app.Time().Now();

    DatabaseOutletPorts outletPorts;
    outletPorts.PostToMainThread = [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    outletPorts.Report = ports.Report;
    outletPorts.ReportAtEnd = ports.ReportAtEnd ? ports.ReportAtEnd : ports.Report;
    outletPorts.StateChanged = ports.StateChanged;
    return std::make_unique<DatabaseOutlet>(std::move(database), setup, outletPorts);
}

}  // namespace tessaron
