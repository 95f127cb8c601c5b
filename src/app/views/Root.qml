import QtQuick
import Tirvo.Account
import Tirvo.Card
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look
import Tirvo.Rewards
import Tirvo.Shop

// Every screen, bar, panel and overlay of the app, from back to front.
Clip {
    Skin {}
    Clip { objectName: "vibrateP1"; frames: 60 }
    Backdrop { objectName: "bg" }

    MemberCard { objectName: "card" }
    StaffScreen { objectName: "staff" }
    ProfileScreen { objectName: "profile" }
    SettingScreen { objectName: "setting" }
    OrderScreen { objectName: "order" }
    ReceiptScreen { objectName: "receipt" }
    CouponScreen { objectName: "coupon" }
    GridScreen { objectName: "badge" }
    ShelfScreen { objectName: "shelf" }
    FeedScreen { objectName: "feed" }
    StoreLocationsScreen { objectName: "maploc" }
    FirstScreen { objectName: "firstscreen" }

    Clip { objectName: "reload" }
    OfflineBanner { objectName: "nonet" }
    RoundClose { objectName: "closebtn" }

    BottomBar { objectName: "bar" }
    MenuButton { objectName: "m1" }
    MenuButton { objectName: "m2" }
    MenuButton { objectName: "m3" }
    MenuButton { objectName: "m4" }
    MenuButton { objectName: "m5" }
    MenuButton { objectName: "m6" }
    MenuButton { objectName: "m7" }
    MenuButton { objectName: "m8" }
    MenuButton { objectName: "m9" }
    MenuButton { objectName: "m10" }
    BasketIcon { objectName: "iconbasket" }

    Shade { objectName: "covermain"; visible: false }
    TopBar {
        objectName: "mainmenu"
        buttonLine: scanButton.middle

        SideMenu { objectName: "menuitem" }
    }
    ProfileButton { objectName: "pf" }
    ScanButton { id: scanButton; objectName: "qr" }

    Shade { objectName: "cartcoverall"; visible: false }
    CartPanel { objectName: "cart" }
    Shade { objectName: "shipcoverall"; visible: false }
    CheckoutPanel { objectName: "ship" }

    Shade { objectName: "coverall" }
    AccountPanel { objectName: "account" }
    Clip { objectName: "pop" }
    FlyingPicture { objectName: "overimg" }
    Spinner { objectName: "webload" }
    ImageViewer { objectName: "vi" }
    LandscapeQrView { objectName: "rv" }
}
