// A dataset's row slots held in chunks: rows inserted and erased across the
// chunks' edges, between chunks never made, keep their order as a plain
// vector would, and only chunks that hold a row are made.
#include "platform/ChunkedSlots.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace kf {
namespace {

struct Hucre {
    std::unique_ptr<int> deger;
    bool isEmpty() const { return !deger; }
};

Hucre hucre(int v)
{
    return Hucre{std::make_unique<int>(v)};
}

constexpr std::size_t Parca = ChunkedSlots<Hucre>::ChunkRows;

// The values of every slot (0 for an empty one), read without making chunks.
std::vector<int> degerler(const ChunkedSlots<Hucre>& s)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        out.push_back(s[i].deger ? *s[i].deger : 0);
    return out;
}

TEST(ChunkedSlots, BuyukBoyutParcaYapmaz)
{
    ChunkedSlots<Hucre> s;
    s.push_back(hucre(1));
    s.resize(5'000'000);
    EXPECT_EQ(s.size(), 5'000'000u);
    EXPECT_EQ(s.heldRows(), Parca);
    EXPECT_TRUE(std::as_const(s)[4'999'999].isEmpty());
    EXPECT_EQ(s.heldRows(), Parca); // read through the const side: no chunk made
    s[4'999'999] = hucre(2);
    EXPECT_EQ(s.heldRows(), 2 * Parca);
    // A row inserted and one erased at the top move every row after them,
    // and make no chunk between.
    s.insert(0, hucre(3));
    ASSERT_EQ(s.size(), 5'000'001u);
    EXPECT_EQ(*std::as_const(s)[1].deger, 1);
    EXPECT_EQ(*std::as_const(s)[5'000'000].deger, 2);
    s.erase(1);
    EXPECT_EQ(*std::as_const(s)[0].deger, 3);
    EXPECT_EQ(*std::as_const(s)[4'999'999].deger, 2);
    EXPECT_EQ(s.heldRows(), 2 * Parca);
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.heldRows(), 0u);
}

// Every step against a vector doing the same; rows written in the first,
// third and last of six chunks, the others never made.
TEST(ChunkedSlots, EklemeVeSilmeParcaSinirlarindaSirayiKorur)
{
    const std::size_t n = 6 * Parca - 3;
    ChunkedSlots<Hucre> s;
    s.resize(n);
    std::vector<int> beklenen(n, 0);
    int sonraki = 1;
    for (const std::size_t i : {std::size_t(0), Parca - 1, 2 * Parca, 3 * Parca - 1, n - 1}) {
        s[i] = hucre(sonraki);
        beklenen[i] = sonraki++;
    }
    ASSERT_EQ(s.heldRows(), 3 * Parca);

    struct Adim {
        bool ekle;
        std::size_t yer;
    };
    const Adim adimlar[] = {
        {true, 0},          {true, Parca - 1},     {true, Parca},      {false, Parca},     {false, 0},
        {true, 4 * Parca},  {false, 2 * Parca - 1}, {false, 2 * Parca}, {true, n / 2},     {false, Parca - 1},
        {true, n},          {false, 0},            {false, 3 * Parca}, {true, 5 * Parca + 7},
    };
    for (const Adim& a : adimlar) {
        const std::size_t yer = std::min(a.yer, beklenen.size() - (a.ekle ? 0 : 1));
        if (a.ekle) {
            s.insert(yer, hucre(sonraki));
            beklenen.insert(beklenen.begin() + std::ptrdiff_t(yer), sonraki++);
        } else {
            s.erase(yer);
            beklenen.erase(beklenen.begin() + std::ptrdiff_t(yer));
        }
        ASSERT_EQ(s.size(), beklenen.size()) << (a.ekle ? "insert at " : "erase at ") << yer;
        ASSERT_EQ(degerler(s), beklenen) << (a.ekle ? "insert at " : "erase at ") << yer;
    }
    s.push_back(hucre(99));
    beklenen.push_back(99);
    EXPECT_EQ(degerler(s), beklenen);
}

// Erasing rows of a chunk never made, with a row after them in the next
// chunk, brings that row back into it; rows emptied at the end do not come
// back when the list grows again.
TEST(ChunkedSlots, BosParcadanSilmeSonrakiSatiriGetirir)
{
    ChunkedSlots<Hucre> s;
    s.resize(3 * Parca);
    s[2 * Parca] = hucre(7);
    s[3 * Parca - 1] = hucre(8);
    for (std::size_t i = 0; i < Parca + 1; ++i)
        s.erase(0);
    ASSERT_EQ(s.size(), 2 * Parca - 1);
    EXPECT_EQ(*std::as_const(s)[Parca - 1].deger, 7);
    EXPECT_EQ(*std::as_const(s)[2 * Parca - 2].deger, 8);
    s.resize(Parca);
    s.resize(3 * Parca);
    for (std::size_t i = Parca; i < s.size(); ++i)
        ASSERT_TRUE(std::as_const(s)[i].isEmpty()) << i;
}

} // namespace
} // namespace kf
