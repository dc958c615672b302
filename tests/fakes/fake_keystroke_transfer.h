// KeystrokeTransfer that records the field texts it was given and empties the slots as the
// real transfer does (1..NumFields + 1).
#pragma once

#include <string>
#include <vector>

#include "transfer/delivery_ports.h"

namespace tessaron {

class FakeKeystrokeTransfer : public KeystrokeTransfer {
public:
    explicit FakeKeystrokeTransfer(int numFields) : NumFields(numFields) {}
    int NumFields;
    std::vector<std::vector<std::string>> Records;
    Notice Told;  // where its notices go, as the session set it

    void SetNotice(Notice notice) override { Told = std::move(notice); }

    void TransferRecord(FieldTable& fields) override {
        std::vector<std::string> texts;
        for (int i = 1; i <= NumFields; ++i) texts.push_back(fields[i].ToText());
        Records.push_back(texts);
        fields.Empty(1, NumFields + 1);
    }
};

}  // namespace tessaron
