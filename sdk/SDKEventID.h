// The events of the SDK layer. They carry no argument unless it is said here.
#pragma once

#include "platform/base/Enum.h"

namespace Tovane {

// OnAdECPM, OnInterAdECPM   the ad's revenue times 1000, or null when it reported none
// OnSDKConfFetched          whether the conversion data could be read
// OnAdjustStatusFetched     whether the install is organic
NAMED_ENUM(SDKEventID, SDKEventIDMin = 2000000, OnNoAdModeChange, OnFBRefreshPlayerInfoEvent, OnFBLoginEvent,
           OnFBLogoutEvent, OnFBRefreshSelfScoreEvent, OnFBRefreshRankScoreEvent, OnFBRefreshFriendEvent,
           OnFBPostScoreEvent, OnFBRetrievePhoto, OnShareImageFinish, OnFBRequestFinsh = 2000020, OnAppWallClosed,
           OnInstanceIDGet, OnCountryCodeGet, OnSDKConfSuccFetched, OnSDKConfFetched, OnLibraABAllFetch,
           OnMixViewViewClicked, OnMixViewViewShowed, OnPemissionCallBack, OnWithDrawTaskSuccess, OnWithDrawTaskfail,
           OnAdECPM, OnInterAdECPM, OnAdECPM_R, OnAFStatusFetched, OnFirebaseRemoteFinish, OnReceiveZEZShareEvent,
           OnAdjustStatusFetched);

}  // namespace Tovane
