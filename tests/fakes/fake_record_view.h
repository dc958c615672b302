// RecordView in memory: the field boxes and the record number box as plain texts.
#pragma once

#include <map>
#include <string>

#include "transfer/delivery_ports.h"

namespace tessaron {

class FakeRecordView : public RecordView {
public:
    std::map<int, std::string> FieldText;
    std::string RecordNumber;
    int FieldUpdates = 0;

    void SetFieldText(int i, const std::string& text) override {
        FieldText[i] = text;
        ++FieldUpdates;
    }
    std::string RecordNumberText() override { return RecordNumber; }
    void SetRecordNumberText(const std::string& text) override { RecordNumber = text; }
};

}  // namespace tessaron
