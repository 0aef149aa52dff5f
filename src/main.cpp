#include <string_view>

#include "app/content_check.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--check-content") return 2;
    return Tarnwick::CheckContent(argc > 2 ? argv[2] : Tarnwick::ShippedContentFolder()) ? 0 : 1;
}
