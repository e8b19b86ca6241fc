#include <gmock/gmock.h>

#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold is reported as our leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::filesystem::current_path(TALLYTAIL_BUILD);
    return RUN_ALL_TESTS();
}
