#include "app/cli/port_listing.h"

#include <algorithm>
#include <cstdio>

#include "transfer/json_string.h"

namespace tessaron {

namespace {

std::string Hex4(uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

std::string UsbIds(const SerialAdapter& a) {
    if (!a.VendorId || !a.ProductId) return {};
    return Hex4(*a.VendorId) + ":" + Hex4(*a.ProductId);
}

std::string StateWord(PortUseState state) {
    switch (state) {
        case PortUseState::Free:
            return "free";
        case PortUseState::InUse:
            return "in use";
        case PortUseState::NoAccess:
            return "no access";
        case PortUseState::NoNode:
            break;
    }
    return "no node";
}

std::string StateText(const PortUse& use) {
    if (use.State != PortUseState::InUse) return StateWord(use.State);
    return "in use by " + (use.HolderName.empty()
                               ? std::string("PID ") + std::to_string(use.HolderPid)
                               : use.HolderName + " (PID " + std::to_string(use.HolderPid) + ")");
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

std::string Json(const std::string& text) {
    return text.empty() ? "null" : JsonString(text, JsonHighBytes::SystemUtf8);
}

// Characters on a terminal: UTF-8 continuation bytes take no column.
size_t Width(const std::string& text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string PortTable(const std::vector<ListedPort>& ports) {
    std::vector<std::vector<std::string>> rows{
        {"DEVICE", "COM", "STATE", "USB", "SERIAL", "DESCRIPTION", "STABLE NAME"}};
    for (const ListedPort& p : ports) {
        const SerialAdapter& a = p.Adapter;
        rows.push_back({a.Path, Joined(p.ComNames), StateText(p.Use), UsbIds(a), a.SerialNumber,
                        a.Description.empty() ? a.Manufacturer : a.Description, a.StablePath});
        for (std::string& cell : rows.back())
            if (cell.empty()) cell = "-";
    }
    std::vector<size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line += std::string(widths[c] - Width(row[c]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string PortJson(const std::vector<ListedPort>& ports) {
    std::string out = "[";
    for (size_t i = 0; i < ports.size(); ++i) {
        const ListedPort& p = ports[i];
        const SerialAdapter& a = p.Adapter;
        std::string com = "[";
        for (size_t k = 0; k < p.ComNames.size(); ++k)
            com += (k ? "," : "") + JsonString(p.ComNames[k], JsonHighBytes::SystemUtf8);
        com += "]";
        const bool inUse = p.Use.State == PortUseState::InUse;
        const bool refused = p.Use.State == PortUseState::NoAccess;
        out += std::string(i ? ",\n" : "\n") + "{\"device\":" + Json(a.Path) +
               ",\"stable_name\":" + Json(a.StablePath) + ",\"com\":" + com +
               ",\"state\":" + JsonString(StateWord(p.Use.State), JsonHighBytes::SystemUtf8) +
               ",\"holder_pid\":" + (inUse ? std::to_string(p.Use.HolderPid) : "null") +
               ",\"holder_name\":" + Json(inUse ? p.Use.HolderName : "") +
               ",\"group\":" + Json(refused ? p.Use.Group : "") +
               ",\"vendor_id\":" + Json(a.VendorId ? Hex4(*a.VendorId) : "") +
               ",\"product_id\":" + Json(a.ProductId ? Hex4(*a.ProductId) : "") +
               ",\"serial_number\":" + Json(a.SerialNumber) + ",\"description\":" + Json(a.Description) +
               ",\"manufacturer\":" + Json(a.Manufacturer) + "}";
    }
    return out + (ports.empty() ? "]\n" : "\n]\n");
}

std::vector<std::string> PortAccessHints(const std::vector<ListedPort>& ports) {
    std::vector<std::string> hints;
    for (const ListedPort& p : ports) {
        if (p.Use.State != PortUseState::NoAccess) continue;
        const std::string& group = p.Use.Group;
        std::string hint = p.Adapter.Path + ": permission denied";
        if (group.empty() || group == "root") {
            hint += "; only ";
            hint += p.Use.Owner.empty() ? std::string("its owner") : p.Use.Owner;
            hint += " may open it";
        } else if (p.Use.GroupAfterLogin) {
            hint += "; you were added to the group ";
            hint += group;
            hint += " after you logged in: log out and in again";
        } else {
            hint += "; the device belongs to the group ";
            hint += group;
            hint += ": add your user to it (sudo usermod -aG ";
            hint += group;
            hint += " $USER), then log out and in again";
        }
        hints.push_back(std::move(hint));
    }
    return hints;
}

}  // namespace tessaron
