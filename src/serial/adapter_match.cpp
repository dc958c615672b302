#include "serial/adapter_match.h"

namespace tessaron {

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

AdapterIdentity IdentityOf(const SerialAdapter& adapter) {
    AdapterIdentity identity;
    if (adapter.VendorId && adapter.ProductId) {
        if (adapter.SerialNumber.empty()) return identity;  // one of a kind only by its path
        identity.Usb = true;
        identity.VendorId = *adapter.VendorId;
        identity.ProductId = *adapter.ProductId;
        identity.SerialNumber = adapter.SerialNumber;
        return identity;
    }
    if (!adapter.StablePath.empty()) identity.StableName = FileNameOf(adapter.StablePath);
    return identity;
}

std::optional<SerialAdapter> FindSameAdapter(const AdapterIdentity& wanted,
                                             const std::vector<SerialAdapter>& adapters) {
    if (wanted.Unknown()) return std::nullopt;
    for (const SerialAdapter& adapter : adapters) {
        const AdapterIdentity candidate = IdentityOf(adapter);
        if (wanted.Usb) {
            if (candidate.Usb && candidate.VendorId == wanted.VendorId &&
                candidate.ProductId == wanted.ProductId && candidate.SerialNumber == wanted.SerialNumber)
                return adapter;
        } else if (!candidate.Usb && candidate.StableName == wanted.StableName) {
            return adapter;
        }
    }
    return std::nullopt;
}

bool MayBeSameAdapter(const AdapterIdentity& wanted, const std::optional<SerialAdapter>& atPath) {
    if (wanted.Unknown() || !atPath) return true;
    if (IdentityOf(*atPath).Unknown() && !atPath->VendorId) return true;
    return FindSameAdapter(wanted, {*atPath}).has_value();
}

}  // namespace tessaron
