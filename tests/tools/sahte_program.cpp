// A program of this machine for the updater's tests: started with no
// arguments, it writes the build number that its own file's mark carries
// into "calisan" beside it. The tests make builds of other numbers (and the
// updater's kind) from it by changing the mark in a copy.
#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

[[gnu::used]] static const char kIsaret[] = "KFDERLEMENO=0000000000:KelvoFatura";

int main()
{
    std::ifstream f("/proc/self/exe", std::ios::binary);
    const std::string dosya((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::string on = "KFDERLEMENO=";
    char yol[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", yol, sizeof yol - 1) <= 0)
        return 1;
    const std::string klasor = std::string(yol).substr(0, std::string(yol).rfind('/'));
    for (auto i = dosya.find(on); i != std::string::npos; i = dosya.find(on, i + 1)) {
        const std::string no = dosya.substr(i + on.size(), 10);
        if (no.size() == 10 && no.find_first_not_of("0123456789") == std::string::npos) {
            std::ofstream(klasor + "/calisan") << no << '\n';
            return 0;
        }
    }
    return 1;
}
