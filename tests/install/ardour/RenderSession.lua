-- Runs the installed JRQ plug-ins in Ardour without a screen, the way a user's session
-- would: Ardour's own scanner indexes the VST plug-in folder (LV2 bundles are found on
-- LV2_PATH, which the caller sets), a session with stereo tracks plays a region of a test
-- signal through each plug-in, in each format, parameters are set through the host, and
-- the host renders the track through the plug-in into float WAV files (its "bounce with
-- processing", which takes the plug-in's reported latency back out). The session is saved
-- for RecallSession.lua, which renders its recall tracks again in a new process.
--
--   LV2_PATH=LV2_FOLDER ardour7-lua RenderSession.lua VST_FOLDER OUT_FOLDER
--
-- OUT_FOLDER receives scan.txt (one line per Linux VST plug-in the host found: name, maker,
-- file, separated by tabs), lv2.txt (one line per JRQ LV2 plug-in the host found: URI,
-- name, maker), loaded.txt (the file of every JRQ plug-in binary in the host's memory at
-- the end), the session, and, as pairs of mono files NAME-left.wav and NAME-right.wav:
-- input (the region every track plays, starting at lead_in on the timeline) and, for each
-- format F (lxvst, lv2) and plug-in file JRQ_X: F-JRQ_X-drive (Drive at its top),
-- F-JRQ_X-pass (set to pass audio unchanged), F-chain (all three in a row at their pass
-- settings), and, each from a track of its own and from rest, F-JRQ_X-default (as
-- inserted) and F-JRQ_X-recall (at its recall setting); each covers the timeline from 0 to
-- lead_in plus the region's length.
-- A line "SKIP: reason" on stdout means this Ardour cannot host Linux VST plug-ins;
-- "Error: ..." and a non-zero exit, a failure. The test's HOME holds the generator script
-- (JRQ Test Signal).
--
-- Three things of Ardour 7.3's this script steers around, each checked on its own:
-- - Its Lua export job (Session:simple_export) corrupts the heap in this interpreter in
--   about one run out of three, with no plug-in in the session at all; bouncing does not.
-- - Cutting process calls at automation points while bouncing leaves a few output samples
--   of the previous chunk in place (the same samples with our test gain plug-in, which
--   writes every output from its input); so parameters are set, not automated.
-- - Reopening the saved session in the same run crashes the interpreter now and then (its
--   engine, restarted, signals the closed session's process graph) or hangs it at exit,
--   so the script does not.

local vst_folder, out_folder = arg[1], arg[2]
assert (vst_folder and out_folder, "usage: RenderSession.lua VST_FOLDER OUT_FOLDER")
local jrq = dofile (debug.getinfo (1, "S").source:match ("^@(.*/)") .. "JrqSession.lua")

local function skip (reason)
	print ("SKIP: " .. reason)
end

-- Ardour's plug-in manager, in this interpreter, reads only the scanner's cache (the GUI
-- runs the same scanner for every new file before it does). The scanner writes one cache
-- entry per file into the user's cache folder.
local function scan_plugin_folder ()
	local scanner = (os.getenv ("ARDOUR_DLL_PATH") or "/usr/lib/ardour7") .. "/ardour-vst-scanner"
	if not ARDOUR.LuaAPI.file_test (scanner, ARDOUR.LuaAPI.FileTest.IsExecutable) then
		return false, "Ardour's VST scanner is missing: " .. scanner
	end
	jrq.use_vst_folder (vst_folder)
	for _, p in ipairs (jrq.plugins) do
		local file = vst_folder .. "/" .. p.file .. ".so"
		assert (os.execute (string.format ("'%s' --quiet '%s'", scanner, file)),
			"the scanner failed on " .. file)
	end
	return true
end

local function write_lines (name, lines)
	local file = assert (io.open (out_folder .. "/" .. name, "w"))
	for _, line in ipairs (lines) do
		file:write (line, "\n")
	end
	file:close ()
end

local function write_plugin_lists ()
	local vst, lv2 = {}, {}
	for info in ARDOUR.LuaAPI.list_plugins ():iter () do
		if info.type == ARDOUR.PluginType.LXVST then
			vst[#vst + 1] = table.concat ({ info.name, info.creator, info.path }, "\t")
		elseif info.type == ARDOUR.PluginType.LV2 and info.unique_id:find ("quvox%-audio") then
			lv2[#lv2 + 1] = table.concat ({ info.unique_id, info.name, info.creator }, "\t")
		end
	end
	write_lines ("scan.txt", vst)
	write_lines ("lv2.txt", lv2)
end

-- Which files the plug-ins were loaded from, as the process maps them: the LV2 entry
-- points carry no file name in Ardour's plug-in records.
local function write_loaded_binaries ()
	local seen, files = {}, {}
	for line in io.lines ("/proc/self/maps") do
		local file = line:match ("%s(/%S*JRQ_[^/]*%.so)$")
		if file and not seen[file] then
			seen[file] = true
			files[#files + 1] = file
		end
	end
	write_lines ("loaded.txt", files)
end

local function new_track (name)
	Session:new_audio_track (2, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
		ARDOUR.TrackMode.Normal, true)
	-- Looked up by name: front () of the returned list refers into the list, which Lua may
	-- collect at any time.
	local track = Session:route_by_name (name):to_track ()
	assert (not track:isnil (), "no track " .. name)
	return track
end

-- A region of the test signal, made by bouncing the generator (Ardour has no file import
-- without its editor) on a track that is left empty.
local function test_signal_region ()
	local track = new_track ("Signal")
	local generator = ARDOUR.LuaAPI.new_luaproc (Session, "JRQ Test Signal")
	assert (not generator:isnil (), "the test signal generator script is missing")
	assert (track:add_processor_by_index (generator, 0, nil, true) == 0)
	local region = jrq.bounce (track, generator, jrq.region_length, "input")
	jrq.publish (out_folder, "input")
	assert (track:remove_processor (generator, nil, true) == 0)
	return region
end

-- A stereo track whose playlist holds a copy of the test signal's region.
local function track_playing (region, name)
	local track = new_track (name)
	local copy = ARDOUR.RegionFactory.clone_region (region, true, false)
	track:playlist ():add_region (copy, Temporal.timepos_t (jrq.lead_in), 1, false, 0, 0, false)
	return track
end

local function insert_plugin (track, format, p)
	local processor = ARDOUR.LuaAPI.new_plugin (Session, format.id (p), format.type, "")
	assert (not processor:isnil (), "the host could not load " .. format.key .. " " .. p.name)
	assert (track:add_processor_by_index (processor, 0, nil, true) == 0)
	return processor
end

-- Each plug-in goes in first, so that a render through it leaves out the ones before; they
-- stay, at their pass setting, and end as a chain of all three.
local function render_settings (track, format)
	local last_in_chain = nil
	for _, p in ipairs (jrq.plugins) do
		local name = format.key .. "-" .. p.file
		local processor = insert_plugin (track, format, p)
		last_in_chain = last_in_chain or processor
		jrq.set_to_end (processor, "Drive", "upper")
		jrq.render (track, processor, out_folder, name .. "-drive")
		-- Drive stays at its top: only the pass setting keeps it out of the sound.
		jrq.set_to_end (processor, p.pass, "lower")
		jrq.render (track, processor, out_folder, name .. "-pass")
	end
	jrq.render (track, last_in_chain, out_folder, format.key .. "-chain")
end

-- The plug-in on a track of its own at a setting: "default" leaves it as inserted, "recall"
-- sets it as its recall table says. Rendered once it has come to rest; the recall tracks
-- also by RecallSession.lua after loading the session.
local function set_up_track (region, setting, format, p)
	local track = track_playing (region, jrq.track_name (setting, format, p))
	local processor = insert_plugin (track, format, p)
	if setting == "default" then
		return
	end
	local recall = p.recall
	if format.key == "lv2" then
		local plugin = processor:to_insert ():plugin (0)
		local preset = plugin:preset_by_label (recall.preset)
		assert (preset and plugin:load_preset (preset), "no preset " .. recall.preset)
	end
	for _, value in ipairs (recall[format.key]) do
		jrq.set_parameter (processor, value[1], value[2])
	end
end

local function main ()
	if ARDOUR.PluginType.LXVST == nil then
		return skip ("this Ardour was built without Linux VST support")
	end
	local scanned, reason = scan_plugin_folder ()
	if not scanned then
		return skip (reason)
	end

	local path = out_folder .. "/" .. jrq.session_name
	assert (jrq.with_engine (create_session, path, jrq.session_name, jrq.rate), "no session")
	write_plugin_lists ()
	-- The region starts with the signal's first sample, not with a fade.
	Session:cfg ():set_use_region_fades (false)

	local region = test_signal_region ()
	-- The plug-ins rendered from rest come first: they settle while the other tracks render.
	for _, setting in ipairs ({ "default", "recall" }) do
		for _, format in ipairs (jrq.formats) do
			for _, p in ipairs (jrq.plugins) do
				set_up_track (region, setting, format, p)
			end
		end
	end
	local all_set = AudioEngine:processed_samples ()
	for _, format in ipairs (jrq.formats) do
		render_settings (track_playing (region, format.key), format)
	end
	jrq.render_settled (out_folder, "default", "default", all_set)
	jrq.render_settled (out_folder, "recall", "recall", all_set)
	write_loaded_binaries ()
	Session:save_state ("")
	close_session ()
end

main ()
