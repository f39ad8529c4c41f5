/*
 * Checks that described classes can be found, read, changed and called by name, and that Value
 * wraps their instances correctly. The small hierarchy below is built to be awkward: Pie reaches
 * Dish through a template that is not described itself, has a second base that is no Object, and
 * contains a nested class. The descriptions must exist before the tests look anything up, and the
 * later tests pass Value instances to the members found there.
 */
#include "core/reflection/Describe.h"
#include "core/Exception.h"
#include "core/text/Format.h"

#include <gmock/gmock.h>

namespace {

// Starting at 2 keeps an enumerator's value apart from its position.
enum class Flavour { Sweet = 2, Sour };

struct IPriced {
    virtual ~IPriced() = default;
    int price = 5;
};

struct Dish : Object {
    std::string name = "Soup";
};

// Never described, so `garnish` is absent from the fields of Pie while those of Dish still come
// through.
template <class T>
struct Served : Dish {
    T garnish{};
};

struct Pie : Served<double>, IPriced {
    struct Slice {
        int size = 1;
    };

    int Doubled() const { return price * 2; }
    // Inverts Doubled by whole division, so setting 6 stores a price of 3.
    void SetDoubled(int doubled) { price = doubled / 2; }
    std::string Serve(const std::string& guest, Dish& side) const { return guest + ": " + name + " with " + side.name; }

    // Static, so the property "Baked" can be read with an empty target.
    static inline GameStatic<int> Baked{4};
    Flavour flavour = Flavour::Sweet;
    std::vector<std::shared_ptr<Slice>> slices;
};

DESCRIBE_ENUM(Flavour, Sweet, Sour);
DESCRIBE(IPriced).Field("price", &IPriced::price);
DESCRIBE(Dish).Field("name", &Dish::name);
DESCRIBE(Pie::Slice).InNamespace("Bakery").Field("size", &Pie::Slice::size);
DESCRIBE(Pie)
    .Field("flavour", &Pie::flavour)
    .Field("slices", &Pie::slices)
    .Property("Doubled", &Pie::Doubled, &Pie::SetDoubled)
    .Property("Baked", &Pie::Baked)
    .Method("Serve", &Pie::Serve);

} // namespace

TEST(Describe, FindsClassesAndEnumeratorsByName) {
    const TypeInfo& slice = TypeOf<Pie::Slice>();
    EXPECT_EQ(slice.FullName(), "Bakery.Pie+Slice");
    EXPECT_EQ(slice.Name(), "Slice");
    EXPECT_EQ(TypeInfo::Find("Bakery.Pie+Slice"), &slice);
    // The namespace may be left out of a search, but the enclosing class may not.
    EXPECT_EQ(TypeInfo::Find("Pie+Slice"), &slice);
    EXPECT_EQ(TypeInfo::Find("Slice"), nullptr);

    // No enumerator has the value 9, so its number is written instead.
    EXPECT_EQ(Format("{0} {1}", Flavour::Sour, Flavour(9)), "Sour 9");
    EXPECT_EQ(ParseEnum<Flavour>("Sweet"), Flavour::Sweet);
}

TEST(Describe, InheritsMembersThroughTemplatesAndSecondBases) {
    Pie pie;
    // Built from a pointer to the second base, yet the type found is that of the whole Pie.
    const Value target = Value::Of(static_cast<IPriced*>(&pie));
    const TypeInfo& type = *target.Type();

    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields())
        names.push_back(field.name);
    // Inherited fields come first, in the order of the bases, then the class's own.
    EXPECT_THAT(names, testing::ElementsAre("name", "price", "flavour", "slices"));
    // The address must include the offset of the second base within Pie.
    EXPECT_EQ(type.FindField("price")->In(target.Data()), &pie.price);

    type.FindProperty("price")->Set(target, Value::Of(8));
    EXPECT_EQ(type.FindProperty("Doubled")->Get(target), Value::Of(16));
    type.FindProperty("Doubled")->Set(target, Value::Of(6));
    EXPECT_EQ(pie.price, 3);
    EXPECT_EQ(type.FindProperty("flavour")->Get(target).ToString(), "Sweet");
    EXPECT_EQ(type.FindProperty("Baked")->Get({}).Get<int>(), 4);
}

TEST(Describe, CallsMethodsAndRefusesValuesOfAnotherType) {
    Pie pie;
    Dish side;
    side.name = "Cream";
    // The 2 is the number of parameters.
    const MethodInfo& serve = *TypeOf<Pie>().FindMethod("Serve", 2);
    const auto call = [&](const Value& target, Value guest, Value dish) {
        return serve.Invoke(target, std::array{guest, dish}).ToString();
    };

    EXPECT_EQ(call(Value::Of(pie), Value::Of("Mo"), Value::Of(side)), "Mo: Soup with Cream");
    EXPECT_THROW(call(Value::Of(side), Value::Of("Mo"), Value::Of(side)), InvalidCastException);
    // Serve takes the side dish by reference, so a null cannot be passed.
    EXPECT_THROW(call(Value::Of(pie), Value::Of("Mo"), nullptr), InvalidCastException);
    // A float is not converted to the int field, even when it holds a whole number.
    EXPECT_THROW(TypeOf<Pie>().FindProperty("price")->Set(Value::Of(pie), Value::Of(2.0f)), InvalidCastException);
}

TEST(Value, SharesRecordsAndHoldsObjectsWeakly) {
    auto pie = std::make_unique<Pie>();
    pie->slices = {std::make_shared<Pie::Slice>(), nullptr};
    const Value weak = Value::Of(*pie);
    const std::vector<Value> slices = TypeOf<Pie>().FindProperty("slices")->Get(weak).Elements();
    EXPECT_EQ(slices[0].Share<Pie::Slice>(), pie->slices[0]);

    pie.reset();

    // Pie is an Object and held weakly, so the value turns false, while the slice is shared and
    // lives on.
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.As<Pie>(), nullptr);
    EXPECT_EQ(slices[0].As<Pie::Slice>()->size, 1);
    EXPECT_FALSE(slices[1]);
}

TEST(Value, MayBeGivenAValueThatOnlyItKeepsAlive) {
    Pie pie;
    Value value = Value::Of(std::vector{Value::Of(pie)});

    // The new value lies inside the vector that only `value` keeps alive, so assignment must take
    // it over before releasing the old contents.
    value = value.As<std::vector<Value>>()->front();

    EXPECT_EQ(value.ToObject(), &pie);
}
