// The save records as a .NET program declares them, used to check that our
// files and the BinaryFormatter's files are the same bytes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class SystemSaveData {
    public string mPlayerName;
    public int mPlayTime;
    public bool mFullScreenFlg;
    public int mBgmVolume;
    public int mSeVolume;
    public int mInputTypeId;
    public bool mInputReverseFlg;
    public int mTapPositionId;
    public int mTapAreaAdjustValue;
}

[Serializable]
public class PlayerSaveData {
    public int mChallengeNum;
    public int mDungeonId;
    public int mDungeonSeed;
    public int mDungeonAddLevel;
    public int mDungeonFloorNum;
    public int mDungeonGetCoin;
    public int mDungeonKill;
    public bool mDungeonAdStaminaRecovery;
    public int mMaxTakeEquipLevel;
    public int mCurrentWeaponIndex;
    public int[] mCarryWeaponIdArray;
    public int[] mCarryWeaponLevelArray;
    public int[] mCarryWeaponEigenvalueArray;
    public int mCurrentArmorIndex;
    public int[] mCarryArmorIdArray;
    public int[] mCarryArmorLevelArray;
    public int[] mCarryArmorEigenvalueArray;
    public int mCurrentRingIndex;
    public int[] mCarryRingIdArray;
    public int[] mCarryRingLevelArray;
    public int[] mCarryItemIdArray;
    public int mStatusHpMax;
    public int mStatusHpNow;
    public int mStatusStaminaMax;
    public int mStatusStaminaNow;
    public int mMoney;
    public int mMedal;
    public int mDropRatioBunshi;
    public int mClearDungeons;
    public int[] mClearRecordArray;
    public int mMaxClearFloorLevel;
}

[Serializable]
public class BoxSaveData {
    public int[] mBoxWeaponIdArray;
    public int[] mBoxWeaponLevelArray;
    public int[] mBoxWeaponEigenvalueArray;
    public int[] mBoxArmorIdArray;
    public int[] mBoxArmorLevelArray;
    public int[] mBoxArmorEigenvalueArray;
}

// Resolves our classes by name whatever library the stream names, and the
// system's classes as usual.
sealed class PeerBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        Type type = typeof(PeerBinder).Assembly.GetType(typeName) ??
                    Type.GetType(typeName + ", " + assemblyName);
        if (type == null) throw new SerializationException("unknown class " + typeName);
        return type;
    }
}

// The same values as the fixture of nrbf_peer_driver.
static class Fixture {
    public static int[] Pattern(int length, int start, int step) {
        int[] values = new int[length];
        for (int i = 0; i < length; ++i) values[i] = start + i * step;
        return values;
    }

    public static SystemSaveData System() {
        SystemSaveData d = new SystemSaveData();
        d.mPlayerName = "ＰＬＡＹＥＲ勇者";
        d.mPlayTime = 123456789;
        d.mFullScreenFlg = true;
        d.mBgmVolume = 4;
        d.mSeVolume = 9;
        d.mInputTypeId = 1;
        d.mInputReverseFlg = true;
        d.mTapPositionId = 2;
        d.mTapAreaAdjustValue = 3;
        return d;
    }

    public static PlayerSaveData Player() {
        PlayerSaveData d = new PlayerSaveData();
        d.mChallengeNum = 12;
        d.mDungeonId = 3;
        d.mDungeonSeed = 987654321;
        d.mDungeonAddLevel = 20;
        d.mDungeonFloorNum = 7;
        d.mDungeonGetCoin = 1500;
        d.mDungeonKill = 44;
        d.mDungeonAdStaminaRecovery = true;
        d.mMaxTakeEquipLevel = 31;
        d.mCurrentWeaponIndex = 2;
        d.mCarryWeaponIdArray = Pattern(7, 1, 3);
        d.mCarryWeaponLevelArray = Pattern(7, 10, 1);
        d.mCarryWeaponEigenvalueArray = Pattern(7, 123456789, -11111111);
        d.mCurrentArmorIndex = 1;
        d.mCarryArmorIdArray = Pattern(7, 2, 2);
        d.mCarryArmorLevelArray = Pattern(7, 5, 5);
        d.mCarryArmorEigenvalueArray = Pattern(7, 0, 7);
        d.mCurrentRingIndex = 0;
        d.mCarryRingIdArray = null;
        d.mCarryRingLevelArray = null;
        d.mCarryItemIdArray = Pattern(7, 0, 1);
        d.mStatusHpMax = 250;
        d.mStatusHpNow = -3;
        d.mStatusStaminaMax = 120;
        d.mStatusStaminaNow = 0;
        d.mMoney = 999999;
        d.mMedal = 0;
        d.mDropRatioBunshi = 35;
        d.mClearDungeons = 0x2A;
        d.mClearRecordArray = Pattern(11, 0, 4);
        d.mMaxClearFloorLevel = 77;
        return d;
    }

    public static BoxSaveData Box() {
        BoxSaveData d = new BoxSaveData();
        d.mBoxWeaponIdArray = Pattern(200, 1, 1);
        d.mBoxWeaponLevelArray = Pattern(200, 1, 2);
        d.mBoxWeaponEigenvalueArray = Pattern(200, 5, 1000003);
        d.mBoxArmorIdArray = Pattern(200, 0, 0);
        d.mBoxArmorLevelArray = Pattern(200, 1, 0);
        d.mBoxArmorEigenvalueArray = Pattern(200, -100, 1);
        return d;
    }
}

[Serializable]
public class Other {
    public Other mSelf;
    public int mValue;
}

// Writes a record under a save class's name with members of our choosing, as
// another version of the game could have declared that class.
[Serializable]
sealed class Shape : ISerializable {
    readonly string mClass;
    readonly string mLibrary;
    readonly List<KeyValuePair<string, object>> mMembers;
    readonly Dictionary<string, Type> mTypes;

    public Shape(string className, string library, List<KeyValuePair<string, object>> members,
                 Dictionary<string, Type> types) {
        mClass = className;
        mLibrary = library;
        mMembers = members;
        mTypes = types;
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.FullTypeName = mClass;
        info.AssemblyName = mLibrary;
        foreach (var member in mMembers) {
            Type type;
            if (!mTypes.TryGetValue(member.Key, out type)) type = member.Value.GetType();
            info.AddValue(member.Key, member.Value, type);
        }
    }
}

// The file shapes that other versions or other writers of the formatter
// produce, each read back by the real BinaryFormatter into the game's classes;
// what it reads is written beside each file for nrbf_peer_driver to compare.
static class Shapes {
    const string Library = "Gorvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static List<KeyValuePair<string, object>> Members(object record) {
        return record.GetType().GetFields()
            .Select(f => new KeyValuePair<string, object>(f.Name, f.GetValue(record))).ToList();
    }

    static Dictionary<string, Type> Types(object record) {
        return record.GetType().GetFields().ToDictionary(f => f.Name, f => f.FieldType);
    }

    static void Replace(List<KeyValuePair<string, object>> members, string name, object value,
                        Dictionary<string, Type> types) {
        int at = members.FindIndex(m => m.Key == name);
        members[at] = new KeyValuePair<string, object>(name, value);
        types.Remove(name);
    }

    static byte[] Serialize(object graph) {
        using (MemoryStream stream = new MemoryStream()) {
            new BinaryFormatter().Serialize(stream, graph);
            return stream.ToArray();
        }
    }

    static byte[] Write(object record, string library, Action<List<KeyValuePair<string, object>>,
                                                              Dictionary<string, Type>> change) {
        var members = Members(record);
        var types = Types(record);
        change(members, types);
        return Serialize(new Shape(record.GetType().Name, library, members, types));
    }

    // The first place where `pattern` stands in `bytes`.
    static int Find(byte[] bytes, byte[] pattern) {
        for (int i = 0; i + pattern.Length <= bytes.Length; ++i) {
            if (bytes.Skip(i).Take(pattern.Length).SequenceEqual(pattern)) return i;
        }
        throw new InvalidOperationException("pattern not found");
    }

    static Dictionary<string, byte[]> All() {
        var files = new Dictionary<string, byte[]>();
        files["player-missing-members"] = Write(Fixture.Player(), Library, (m, t) => {
            m.RemoveAll(x => x.Key == "mMoney" || x.Key == "mDungeonAdStaminaRecovery" ||
                             x.Key == "mCarryWeaponIdArray" || x.Key == "mMaxClearFloorLevel");
        });
        files["player-extra-double"] = Write(Fixture.Player(), Library, (m, t) => {
            m.Insert(3, new KeyValuePair<string, object>("mRate", 2.5));
        });
        files["player-extra-list"] = Write(Fixture.Player(), Library, (m, t) => {
            m.Insert(12, new KeyValuePair<string, object>("mHistory", new List<int> { 4, 5, 6 }));
        });
        files["player-extra-self-reference"] = Write(Fixture.Player(), Library, (m, t) => {
            Other other = new Other();
            other.mSelf = other;
            other.mValue = 9;
            m.Insert(0, new KeyValuePair<string, object>("mLink", other));
        });
        files["player-int-as-long"] = Write(Fixture.Player(), Library, (m, t) => {
            Replace(m, "mMoney", 123456L, t);
            Replace(m, "mDungeonSeed", 5000000000L, t);
        });
        PlayerSaveData marked = Fixture.Player();
        marked.mDungeonKill = 0x5A5A5A5A;  // stands just before the bool
        byte[] boolTwo = Serialize(marked);
        boolTwo[Find(boolTwo, new byte[] { 0x5A, 0x5A, 0x5A, 0x5A, 1 }) + 4] = 2;
        files["player-bool-byte-two"] = boolTwo;
        files["player-bytes-after-end"] =
            Serialize(Fixture.Player()).Concat(new byte[] { 0, 1, 2, 3, 0xFF, 11 }).ToArray();
        files["system-long-library-name"] = Write(Fixture.System(),
            "Gorvane" + new string('x', 6000) + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
            (m, t) => { });
        files["system-name-missing"] = Write(Fixture.System(), Library, (m, t) => {
            m.RemoveAll(x => x.Key == "mPlayerName");
        });
        return files;
    }

    // One line per member: name=value, arrays comma-separated, null as "null"
    // (a null string as empty, which is how the game holds it).
    public static string Describe(object record) {
        var lines = new List<string>();
        foreach (FieldInfo field in record.GetType().GetFields()) {
            object value = field.GetValue(record);
            string text;
            if (value is int[]) text = string.Join(",", (int[])value);
            else if (value is bool) text = (bool)value ? "true" : "false";
            else if (field.FieldType == typeof(string)) text = value == null ? "" : (string)value;
            else text = value == null ? "null" : value.ToString();
            lines.Add(field.Name + "=" + text);
        }
        return string.Join("\n", lines) + "\n";
    }

    public static int Run(string dir) {
        Directory.CreateDirectory(dir);
        int failures = 0;
        foreach (var file in All()) {
            string path = Path.Combine(dir, file.Key + ".bytes");
            File.WriteAllBytes(path, file.Value);
            try {
                BinaryFormatter reader = new BinaryFormatter();
                reader.Binder = new PeerBinder();
                object loaded;
                using (MemoryStream stream = new MemoryStream(file.Value)) {
                    loaded = reader.Deserialize(stream);
                }
                File.WriteAllText(Path.Combine(dir, file.Key + ".expected"), Describe(loaded));
            } catch (Exception e) {
                Console.Error.WriteLine(path + ": the formatter does not read it: " + e.Message);
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
}

static class Peer {
    static readonly string[] Names = { "gnssd.bytes", "gnpsd.bytes", "gnbsd.bytes" };

    static object[] Records() {
        return new object[] { Fixture.System(), Fixture.Player(), Fixture.Box() };
    }

    // Field by field, so a mismatch names the member.
    static string Compare(object expected, object actual) {
        if (actual == null || actual.GetType() != expected.GetType())
            return "object of class " + (actual == null ? "null" : actual.GetType().Name);
        foreach (FieldInfo field in expected.GetType().GetFields()) {
            object a = field.GetValue(expected);
            object b = field.GetValue(actual);
            int[] arrayA = a as int[];
            int[] arrayB = b as int[];
            bool same = arrayA != null || arrayB != null
                ? arrayA != null && arrayB != null && ((System.Collections.IStructuralEquatable)arrayA)
                      .Equals(arrayB, System.Collections.StructuralComparisons.StructuralEqualityComparer)
                : Equals(a, b);
            if (!same) return "member " + field.Name + " differs";
        }
        return null;
    }

    static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "shapes") return Shapes.Run(args[1]);
        if (args.Length != 2 || (args[0] != "write" && args[0] != "check")) {
            Console.Error.WriteLine("usage: peer write|check|shapes DIR");
            return 2;
        }
        object[] records = Records();
        BinaryFormatter formatter = new BinaryFormatter();
        int failures = 0;
        for (int i = 0; i < Names.Length; ++i) {
            string path = Path.Combine(args[1], Names[i]);
            if (args[0] == "write") {
                Directory.CreateDirectory(args[1]);
                using (FileStream stream = File.Create(path)) formatter.Serialize(stream, records[i]);
                continue;
            }
            try {
                BinaryFormatter reader = new BinaryFormatter();
                reader.Binder = new PeerBinder();
                object loaded;
                using (FileStream stream = File.OpenRead(path)) loaded = reader.Deserialize(stream);
                string problem = Compare(records[i], loaded);
                if (problem != null) {
                    Console.Error.WriteLine(path + ": " + problem);
                    ++failures;
                }
            } catch (Exception e) {
                Console.Error.WriteLine(path + ": " + e.Message);
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
}
