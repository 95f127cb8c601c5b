import QtQuick
import Tirvo.Display
import Tirvo.Look

SettingPage {
    // A caption over the text that the app fills in, or over a dash while that is empty.
    component Detail: Item {
        id: detail

        property alias caption: caption.text
        property alias name: value.objectName
        property alias lines: value.maximumLineCount

        x: 48
        width: 864

        Box { visible: detail.y > 0; width: detail.width; height: 2; color: Theme.line }
        Label { id: caption; y: 24; width: detail.width; height: 50; color: Theme.quiet; font.pixelSize: Theme.caption }
        Label { y: value.y; height: 66; visible: value.text.trim() === ""; color: Theme.faint; text: "–" }
        Label {
            id: value
            y: 72
            width: detail.width
            height: 66 * maximumLineCount
            maximumLineCount: 1
            wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
            verticalAlignment: Text.AlignTop
        }
    }
    component AddressPart: Label {
        width: 420
        height: 54
        color: Theme.quiet
        font.pixelSize: Theme.detail
    }

    title: Lang.pick("Personal details", "ข้อมูลส่วนตัว")

    SettingCard {
        y: 170
        height: 1190

        Detail { name: "t1"; caption: Lang.pick("Name", "ชื่อ-นามสกุล") }
        Detail { name: "t2"; y: 164; width: 432; caption: Lang.pick("Gender", "เพศ") }
        Detail { name: "t3"; x: 480; y: 164; width: 432; caption: Lang.pick("Birthday", "วันเกิด") }
        Detail { name: "t4"; y: 328; caption: Lang.pick("E-mail", "อีเมล") }
        Detail { name: "t5"; y: 492; caption: Lang.pick("Phone number", "เบอร์โทรศัพท์") }
        Detail { name: "t6"; y: 656; caption: Lang.pick("National ID number", "เลขประจำตัวประชาชน") }
        Detail { name: "t7"; y: 820; lines: 3; caption: Lang.pick("Address", "ที่อยู่") }
        AddressPart { objectName: "t8"; x: 48; y: 1070 }
        AddressPart { objectName: "t9"; x: 492; y: 1070 }
        AddressPart { objectName: "t10"; x: 48; y: 1124 }
        AddressPart { objectName: "t11"; x: 492; y: 1124 }
    }
}
