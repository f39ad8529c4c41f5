/*
 * Walks paged results in two ways: asynchronously through a paginator, page by page or item by
 * item, and synchronously through a resource that fetches pages by token. PageList stands in for a
 * service and counts fetches and releases, so the tests can tell that a walk gives up its pages
 * once, whether it ends, fails, is cancelled or is abandoned.
 */
#include "varka/util/Pagination.h"

#include <gmock/gmock.h>

using namespace Varka;
using testing::ElementsAre;

namespace {

/// Pages held in memory; it counts what it was asked for.
class PageList : public IPaginator<std::vector<int>> {
public:
    explicit PageList(std::vector<std::vector<int>> pages) : _pages(std::move(pages)) {}

    std::shared_ptr<IAsyncEnumerable<std::vector<int>>> PaginateAsync(const CancellationToken&) override {
        // Has to be created as a shared pointer, since weak_from_this gives an empty pointer
        // otherwise and the pages would look orphaned at once. The counters sit in the list, so
        // they add up over several walks.
        return std::make_shared<Sequence>(*this);
    }

    std::atomic<int> fetched = 0;
    std::atomic<int> disposed = 0;
    /// The page whose fetch fails, if any.
    std::optional<size_t> failingPage;

private:
    /// Its pages, like those of many sequences, need it while they are walked.
    class Sequence : public IAsyncEnumerable<std::vector<int>>, public std::enable_shared_from_this<Sequence> {
    public:
        explicit Sequence(PageList& list) : _list(list) {}

        std::unique_ptr<IAsyncEnumerator<std::vector<int>>> GetAsyncEnumerator(const CancellationToken&) override {
            // The weak pointer lets the pages notice that their sequence is gone without keeping
            // it alive. Whoever walks them must therefore hold on to the sequence.
            return std::make_unique<Pages>(_list, weak_from_this());
        }

    private:
        PageList& _list;
    };

    class Pages : public IAsyncEnumerator<std::vector<int>> {
    public:
        Pages(PageList& list, std::weak_ptr<Sequence> sequence) : _list(list), _sequence(std::move(sequence)) {}

        Task<bool> MoveNextAsync() override {
            if (_sequence.expired())
                throw InvalidOperationException("The pages outlived their sequence.");
            // An empty optional equals no index, so by default no page fails. The check comes
            // before the count and the step forward, so a failed page is not counted as fetched.
            if (_list.failingPage == _next)
                throw IOException("page lost");
            if (_next == _list._pages.size())
                return Task<bool>::FromResult(false);
            ++_list.fetched;
            _current = _list._pages[_next++];
            return Task<bool>::FromResult(true);
        }
        const std::vector<int>& Current() const override { return _current; }
        // Counts every call and does not guard against repeats, so a double release would show in
        // the totals.
        void Dispose() override { ++_list.disposed; }

    private:
        PageList& _list;
        std::weak_ptr<Sequence> _sequence;
        size_t _next = 0;
        std::vector<int> _current;
    };

    std::vector<std::vector<int>> _pages;
};

template <typename T>
std::vector<T> ReadAll(IAsyncEnumerator<T>& sequence) {
    std::vector<T> items;
    while (sequence.MoveNextAsync().Result())
        items.push_back(sequence.Current());
    return items;
}

TEST(PaginationTest, PagesAndTheirItemsComeOutInOrder) {
    const auto list = std::make_shared<PageList>(std::vector<std::vector<int>>{{1, 2}, {}, {3}});
    PaginatedResponse<std::vector<int>> pages(list);
    const auto walk = pages.GetAsyncEnumerator();
    // There is no current page until the first move.
    EXPECT_THROW(walk->Current(), InvalidOperationException);
    EXPECT_THAT(ReadAll(*walk), ElementsAre(ElementsAre(1, 2), ElementsAre(), ElementsAre(3)));
    // The pages are released on reaching the end, while the enumerator itself is still in scope.
    EXPECT_EQ(list->disposed, 1);

    PaginatedResultKeyResponse<std::vector<int>, int> items(list, [](const std::vector<int>& page) { return page; });
    // The empty middle page was a result of its own in the walk by page, but here it adds no item
    // and does not end the walk.
    EXPECT_THAT(ReadAll(*items.GetAsyncEnumerator()), ElementsAre(1, 2, 3));
    EXPECT_EQ(list->disposed, 2);
}

TEST(PaginationTest, ACancelledWalkStopsBeforeTheNextPageOrItemAndReleasesItsPages) {
    const auto list = std::make_shared<PageList>(std::vector<std::vector<int>>{{1, 2}, {3}});
    CancellationSource cancel;
    PaginatedResultKeyResponse<std::vector<int>, int> items(list, [](const std::vector<int>& page) { return page; });
    const auto walk = items.GetAsyncEnumerator(cancel.Token());
    ASSERT_TRUE(walk->MoveNextAsync().Result());
    cancel.Cancel();
    // Item 2 belongs to the page already fetched, yet cancelling still stops the walk before it.
    // After that the walk counts as finished, so the next move returns false and does not throw
    // again.
    EXPECT_THROW(walk->MoveNextAsync().Result(), OperationCanceledException);
    EXPECT_EQ(list->disposed, 1);
    EXPECT_FALSE(walk->MoveNextAsync().Result());

    PaginatedResponse<std::vector<int>> pages(list);
    // The token is cancelled before the first move, and the pages must still be released.
    EXPECT_THROW(pages.GetAsyncEnumerator(cancel.Token())->MoveNextAsync().Result(), OperationCanceledException);
    EXPECT_EQ(list->disposed, 2);
}

TEST(PaginationTest, AFailedOrAbandonedWalkReleasesItsPages) {
    const auto list = std::make_shared<PageList>(std::vector<std::vector<int>>{{1}, {2}});
    list->failingPage = 1;
    PaginatedResponse<std::vector<int>> pages(list);
    {
        const auto walk = pages.GetAsyncEnumerator();
        EXPECT_TRUE(walk->MoveNextAsync().Result());
        EXPECT_THROW(walk->MoveNextAsync().Result(), IOException);
        EXPECT_EQ(list->disposed, 1);
    }
    // The failure has already released the pages, so destroying the enumerator must not release
    // them a second time.
    EXPECT_EQ(list->disposed, 1);
    {
        const auto walk = pages.GetAsyncEnumerator();
        EXPECT_TRUE(walk->MoveNextAsync().Result());
    }
    // This walk stopped after one page without reaching an end or a failure, so only the
    // enumerator's destruction can have released its pages.
    EXPECT_EQ(list->disposed, 2);
}

TEST(PaginationTest, AResourceFetchesPagesByTokenPassingOverEmptyOnes) {
    std::vector<std::optional<std::string>> asked;
    // The first request carries no token. Its page is empty but names "p2", which holds 1 and 2
    // and names "p3", the last page, with 3.
    const std::map<std::string, Marker<int>> pages = {{"", {{}, "p2"}}, {"p2", {{1, 2}, "p3"}}, {"p3", {{3}, ""}}};
    PaginatedResource<int> resource([&](const std::optional<std::string>& token) {
        asked.push_back(token);
        return pages.at(token.value_or(""));
    });

    PaginationEnumerator<int> items = resource.GetEnumerator();
    EXPECT_THROW(items.Current(), InvalidOperationException);
    ASSERT_TRUE(items.MoveNext());
    EXPECT_EQ(items.Current(), 1);
    // A single move made two requests, because the first page had no item to offer.
    EXPECT_THAT(asked, ElementsAre(std::nullopt, "p2"));
    ASSERT_TRUE(items.MoveNext() && items.MoveNext());
    EXPECT_EQ(items.Current(), 3);
    EXPECT_FALSE(items.MoveNext());
    EXPECT_FALSE(items.MoveNext());
    // Moving again after the end makes no further request.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_THROW(items.Current(), InvalidOperationException);

    // Starts over without a token. The pages are not kept, so reaching item 1 again costs the same
    // two requests as before.
    items.Reset();
    ASSERT_TRUE(items.MoveNext());
    EXPECT_EQ(items.Current(), 1);
    EXPECT_THAT(asked, ElementsAre(std::nullopt, "p2", "p3", std::nullopt, "p2"));
}

} // namespace
