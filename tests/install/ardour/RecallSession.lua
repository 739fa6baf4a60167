-- Opens the session RenderSession.lua saved, in a new process of Ardour, and renders each
-- recall track through its plug-in again: what the plug-ins give back from the session
-- file (VST 2.4: the chunk; LV2: the port values and the state) must sound as before.
--
--   LV2_PATH=LV2_FOLDER ardour7-lua RecallSession.lua VST_FOLDER OUT_FOLDER
--
-- OUT_FOLDER is RenderSession.lua's; it receives F-JRQ_X-recalled-left.wav and
-- F-JRQ_X-recalled-right.wav for each format F and plug-in file JRQ_X.
-- "Error: ..." and a non-zero exit mean a failure.

local vst_folder, out_folder = arg[1], arg[2]
assert (vst_folder and out_folder, "usage: RecallSession.lua VST_FOLDER OUT_FOLDER")
local jrq = dofile (debug.getinfo (1, "S").source:match ("^@(.*/)") .. "JrqSession.lua")

local function main ()
	-- The scanner's cache from the first run is still in HOME; only the folder is configured
	-- per process.
	jrq.use_vst_folder (vst_folder)
	local path = out_folder .. "/" .. jrq.session_name
	assert (jrq.with_engine (load_session, path, jrq.session_name), "the session did not load")
	jrq.render_settled (out_folder, "recall", "recalled", AudioEngine:processed_samples ())
	close_session ()
end

main ()
