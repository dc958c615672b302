// Writes the seed configuration files for fuzz_config_reader: the defaults and a busier
// configuration, in the current format.
#include <cstdio>
#include <fstream>
#include <string>

#include "config/config_writer.h"

using namespace tessaron;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_config DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Configuration plain;
    std::ofstream(dir + "/defaults.cfg", std::ios::binary) << FormatConfigFile(plain);

    Configuration busy;
    busy.NumFields = 3;
    busy.EndOfRecordChars = "\r\n";
    busy.FieldFormat[1] = "#,##0.00";
    busy.FieldExpression[2] = "field(1)*2";
    busy.FieldPostamble[3] = "\t";
    busy.HotKeyString[4] = "P\r";
    busy.DdeTopic = "Topic";
    std::ofstream(dir + "/busy.cfg", std::ios::binary) << FormatConfigFile(busy);
    return 0;
}
